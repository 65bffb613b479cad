import type { BackupListResponse, BackupSettingsResponse, BackupSettingsUpdateInput } from "../bridge";
import { createServerStore, editedKeys, keepEdits, registerUnsavedForm } from "../shell";

/** The list of destinations is not edited: a save derives it from the one folder. */
export type BackupSettingsDraft = Omit<BackupSettingsUpdateInput, "destinationFolders">;

export const defaultBackupSettings: BackupSettingsDraft = {
  enabled: false,
  destinationFolder: "",
  intervalMinutes: 60,
  deleteBackups: true,
  maxBackups: 10,
};

export const backupSettingLabels: Record<keyof BackupSettingsDraft, string> = {
  destinationFolder: "Backup destination",
  intervalMinutes: "Scheduled interval (minutes)",
  maxBackups: "Retention count",
  enabled: "Enable scheduled backups",
  deleteBackups: "Delete oldest backups when the retention limit is exceeded",
};

export function backupSettingsDraftFrom(settings: BackupSettingsResponse): BackupSettingsDraft {
  const { enabled, destinationFolder, intervalMinutes, deleteBackups, maxBackups } = settings;
  return { enabled, destinationFolder, intervalMinutes, deleteBackups, maxBackups };
}

interface BackupsState {
  /** While this is null the draft holds mere defaults, which must never be saved over the server's settings. */
  backupSettings: BackupSettingsResponse | null;
  backupList: BackupListResponse | null;
  backupSettingsDraft: BackupSettingsDraft;
  /** True from the start of an automatic load until a load succeeds. */
  loadOwed: boolean;
  loadFailure: string | null;
  quietReload: "idle" | "running" | "running-and-outdated";
  /** Edited fields that a load found changed by another writer too: the next save asks before it replaces them. */
  conflicts: (keyof BackupSettingsDraft)[];
}

export const useBackupsStore = createServerStore<BackupsState>(() => ({
  backupSettings: null,
  backupList: null,
  backupSettingsDraft: defaultBackupSettings,
  loadOwed: false,
  loadFailure: null,
  quietReload: "idle",
  conflicts: [],
}));

export const editBackupSettings = (changes: Partial<BackupSettingsDraft>) =>
  useBackupsStore.setState((state) => ({ backupSettingsDraft: { ...state.backupSettingsDraft, ...changes } }));

registerUnsavedForm({
  isUnsaved: () => {
    const { backupSettings, backupSettingsDraft } = useBackupsStore.getState();
    return (
      backupSettings !== null && editedKeys(backupSettingsDraftFrom(backupSettings), backupSettingsDraft).length > 0
    );
  },
  hold() {
    const { backupSettings, backupSettingsDraft, conflicts } = useBackupsStore.getState();
    return {
      name: "the backup settings",
      // The edits go onto the settings that the new sign-in has loaded, as after any load. Where none are loaded yet,
      // the page's load puts them there.
      restore() {
        const newer = useBackupsStore.getState().backupSettings;
        useBackupsStore.setState({ backupSettings, backupSettingsDraft, conflicts });
        if (!newer || !backupSettings) return;
        const base = backupSettingsDraftFrom(backupSettings);
        const kept = keepEdits(base, backupSettingsDraft, backupSettingsDraftFrom(newer), conflicts);
        useBackupsStore.setState({
          backupSettings: newer,
          backupSettingsDraft: kept.values,
          conflicts: kept.conflicts,
        });
      },
    };
  },
});
