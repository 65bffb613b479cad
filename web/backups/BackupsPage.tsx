import { Archive, CloudOff, RefreshCw, Save } from "lucide-react";
import { Button, EmptyState, LoadingState, Page, Panel, useBusy, useDrawnCount, usePermission } from "../shell";
import { createBackup, refreshBackups } from "./actions";
import { BackupCard } from "./BackupCard";
import { BackupSettingsPanel } from "./BackupSettingsPanel";
import { CoveragePanel } from "./CoveragePanel";
import { useBackupsLoad } from "./loading";
import { useBackupsStore } from "./store";
import "./backups.css";

function BackupHistory() {
  const items = useBackupsStore((state) => state.backupList?.items);
  const loadFailure = useBackupsStore((state) => state.loadFailure);
  const loading = useBusy("backups-refresh");
  // Each card holds some fifty elements, and a server may keep thousands of backups.
  const { count, end } = useDrawnCount(items?.length ?? 0, { first: 10, further: 40 });

  // Someone who is looking for a backup must not be told that there is none just because the list is not here.
  if (!items && loading) return <LoadingState>Refreshing...</LoadingState>;
  if (!items && loadFailure) return <EmptyState icon={CloudOff}>{loadFailure}</EmptyState>;
  if (!items?.length) return <EmptyState icon={Archive}>No backups have been created yet.</EmptyState>;
  return (
    <div className="backup-history">
      <ul className="record-list">
        {items.slice(0, count).map((item) => (
          <BackupCard key={item.backupId} item={item} />
        ))}
      </ul>
      <div ref={end} className="backup-history-end" />
    </div>
  );
}

function PageActions() {
  const mayCreate = usePermission("backups.create");
  const refreshing = useBusy("backups-refresh");
  const inProgress = useBackupsStore((state) => state.backupSettings?.backupInProgress);
  const creating = useBusy("backup-create") || inProgress;

  return (
    <>
      <Button variant="secondary" icon={RefreshCw} accent="info" disabled={refreshing} onClick={refreshBackups}>
        {refreshing ? "Refreshing..." : "Refresh"}
      </Button>
      <Button icon={Save} accent="success" disabled={!mayCreate || creating} onClick={createBackup}>
        {creating ? "Creating backup..." : "Create backup now"}
      </Button>
    </>
  );
}

export function BackupsPage() {
  useBackupsLoad();

  return (
    <Page
      eyebrow="Game backups"
      title="Back up the managed Palworld save, settings, and logs."
      subtitle="TARN uses the managed backup destination and retention settings to create Palworld backup archives without exposing the protected game files directly to the client."
      actions={<PageActions />}
    >
      <div className="grid">
        <BackupSettingsPanel />
        <CoveragePanel />
      </div>
      <Panel eyebrow="Backup history" title="Recent backup archives">
        <BackupHistory />
      </Panel>
    </Page>
  );
}
