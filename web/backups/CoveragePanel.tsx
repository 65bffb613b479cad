import { CloudOff, FolderSearch } from "lucide-react";
import { Card, EmptyState, LoadingState, Panel, Pill, useBusy } from "../shell";
import { backupStatusTone } from "./labels";
import { useBackupsStore } from "./store";

export function CoveragePanel() {
  const coverage = useBackupsStore((state) => state.backupList?.coverage);
  const failed = useBackupsStore((state) => state.loadFailure !== null);
  const loading = useBusy("backups-refresh");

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
      ) : loading ? (
        <LoadingState>Loading backup coverage...</LoadingState>
      ) : failed ? (
        <EmptyState icon={CloudOff}>Backup coverage could not be loaded.</EmptyState>
      ) : (
        <EmptyState icon={FolderSearch}>Backup coverage will load after TARN opens the Backups page.</EmptyState>
      )}
    </Panel>
  );
}
