import { FolderSearch } from "lucide-react";
import { Card, EmptyState, Panel, Pill } from "../shell";
import { backupStatusTone } from "./labels";
import { useBackupsStore } from "./store";

export function CoveragePanel() {
  const coverage = useBackupsStore((state) => state.backupList?.coverage);

  return (
    <Panel title="Coverage" subtitle="TARN derives backup sources from the managed save, settings, and log paths.">
      {coverage ? (
        <div className="stack stack-tight">
          {coverage.entries.map(({ key, status, label, summary, sourcePath }) => (
            <Card key={key}>
              <div className="button-row">
                <Pill tone={backupStatusTone(status)}>{status}</Pill>
                <strong>{label}</strong>
              </div>
              <p>{summary}</p>
              {sourcePath && <code className="muted backup-path">{sourcePath}</code>}
            </Card>
          ))}
        </div>
      ) : (
        <EmptyState icon={FolderSearch}>Backup coverage will load after TARN opens the Backups page.</EmptyState>
      )}
    </Panel>
  );
}
