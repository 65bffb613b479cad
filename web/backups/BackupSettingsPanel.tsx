import { CloudOff, Download, Folder, FolderOpen } from "lucide-react";
import type { BackupDestinationStatus } from "../bridge";
import {
  AppNotice,
  Button,
  Checkbox,
  DrawnList,
  EmptyState,
  Form,
  formatTimestamp,
  LoadingState,
  openLocalPathWithNotice,
  Panel,
  TextField,
  useBusy,
  useDrawnCount,
  usePermission,
} from "../shell";
import { browseDestination, saveBackupSettings } from "./actions";
import { editBackupSettings, backupSettingLabels as labels, useBackupsStore } from "./store";

const numberFields = [
  { key: "intervalMinutes", label: labels.intervalMinutes, step: 5 },
  { key: "maxBackups", label: labels.maxBackups, step: 1 },
] as const;

const switches = [
  { key: "enabled", label: labels.enabled },
  { key: "deleteBackups", label: labels.deleteBackups },
] as const;

function ResolvedDestinations({ destinations }: { destinations: readonly BackupDestinationStatus[] }) {
  const { count, end } = useDrawnCount(destinations.length, { first: 20, further: 40 });
  return (
    <DrawnList end={end}>
      <div className="stack stack-tight">
        {destinations.slice(0, count).map(({ destinationFolder, resolvedPath, status, summary, detail }) => (
          <AppNotice
            key={`${destinationFolder}|${resolvedPath}`}
            tone={status === "available" ? "success" : "important"}
            message={detail ? `${summary} ${detail}` : summary}
          />
        ))}
      </div>
    </DrawnList>
  );
}

const title = "Backup settings";
const subtitle = "Scheduled backups use the last successful completion time as the interval anchor.";

/**
 * Until the server's settings are here, the form is not shown: its defaults would read as the server's, and could be
 * saved over them.
 */
export function BackupSettingsPanel() {
  const loaded = useBackupsStore((state) => state.backupSettings !== null);
  const failed = useBackupsStore((state) => state.loadFailure !== null);
  const loading = useBusy("backups-refresh");

  if (loaded) return <LoadedSettingsPanel />;
  return (
    <Panel title={title} subtitle={subtitle}>
      {loading || !failed ? (
        <LoadingState>Loading backup settings...</LoadingState>
      ) : (
        <EmptyState icon={CloudOff}>
          The backup settings could not be loaded. They load again when the server is back, or when you press Refresh.
        </EmptyState>
      )}
    </Panel>
  );
}

function LoadedSettingsPanel() {
  const settings = useBackupsStore((state) => state.backupSettings);
  const draft = useBackupsStore((state) => state.backupSettingsDraft);
  const locked = !usePermission("backups.manage");
  const saving = useBusy("backup-settings");
  const destination = settings?.resolvedDestinationPath ?? "";

  return (
    <Panel title={title} subtitle={subtitle}>
      <Form onSubmit={saveBackupSettings}>
        <TextField
          label={labels.destinationFolder}
          disabled={locked}
          value={draft.destinationFolder}
          onChange={(destinationFolder) => editBackupSettings({ destinationFolder })}
          actions={
            <Button
              variant="secondary"
              icon={Folder}
              accent="folder"
              disabled={locked || saving}
              onClick={browseDestination}
            >
              Browse
            </Button>
          }
        />
        <div className="settings-grid">
          {numberFields.map(({ key, label, step }) => (
            <TextField
              key={key}
              type="number"
              label={label}
              min={step}
              step={step}
              disabled={locked}
              value={String(draft[key])}
              onChange={(text) => editBackupSettings({ [key]: Number(text) || 0 })}
            />
          ))}
        </div>
        <div className="stack stack-tight">
          {switches.map(({ key, label }) => (
            <Checkbox
              key={key}
              label={label}
              disabled={locked}
              checked={draft[key]}
              onChange={(on) => editBackupSettings({ [key]: on })}
            />
          ))}
        </div>
        <div className="button-row">
          <Button type="submit" icon={Download} accent="success" disabled={locked || saving || !settings}>
            {saving ? "Saving..." : "Save backup settings"}
          </Button>
          <Button
            variant="secondary"
            icon={FolderOpen}
            accent="folder-open"
            disabled={!destination}
            onClick={() => openLocalPathWithNotice(destination)}
          >
            Open destination
          </Button>
        </div>
      </Form>
      <div className="stack stack-tight small">
        <p className="muted">
          Last successful backup:{" "}
          {settings?.lastSuccessfulBackupAt ? formatTimestamp(settings.lastSuccessfulBackupAt) : "none yet"}
        </p>
        <ResolvedDestinations destinations={settings?.resolvedDestinations ?? []} />
      </div>
    </Panel>
  );
}
