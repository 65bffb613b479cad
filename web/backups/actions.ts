import { commandClient } from "../bridge";
import {
  askConfirmation,
  conflictNote,
  keepEdits,
  mayReplaceNewer,
  pickFolder,
  runAction,
  standingConflicts,
} from "../shell";
import { expiredBefore, loadBackupData, outdateLoadsUnderWay } from "./loading";
import { backupSettingLabels, backupSettingsDraftFrom, editBackupSettings, useBackupsStore } from "./store";

/** The fields whose newer value, saved by another writer, the draft would replace. */
function conflictingNames() {
  const { backupSettings, backupSettingsDraft, conflicts } = useBackupsStore.getState();
  if (!backupSettings) return [];
  const saved = backupSettingsDraftFrom(backupSettings);
  return standingConflicts(conflicts, saved, backupSettingsDraft).map((key) => backupSettingLabels[key]);
}

export const refreshBackups = () =>
  runAction(
    "backups-refresh",
    async (session) => {
      await loadBackupData(session);
      return `Backup page refreshed.${conflictNote(conflictingNames())}`;
    },
    // It only reads, so it can run again once the session is restored.
    { retry: expiredBefore("reloading backups") },
  );

export async function saveBackupSettings() {
  if (!(await mayReplaceNewer(conflictingNames()))) return;
  await runAction(
    "backup-settings",
    async ({ profile, accessToken }) => {
      const { backupSettingsDraft: draft, backupSettings: held } = useBackupsStore.getState();
      // The page edits the first destination only: the others go back as the server listed them.
      const others = held?.destinationFolders.slice(1) ?? [];
      const input = { ...draft, destinationFolders: [draft.destinationFolder, ...others] };
      const backupSettings = await commandClient.saveBackupSettings(profile, accessToken, input);
      outdateLoadsUnderWay();
      // What was typed while the save was on its way stays unsaved.
      const typed = useBackupsStore.getState().backupSettingsDraft;
      const backupSettingsDraft = keepEdits(draft, typed, backupSettingsDraftFrom(backupSettings)).values;
      useBackupsStore.setState({ backupSettings, backupSettingsDraft, conflicts: [] });
      return "Backup settings saved.";
    },
    { recover: expiredBefore("saving backup settings") },
  );
}

export const createBackup = () =>
  runAction(
    "backup-create",
    async (session) => {
      await commandClient.createBackup(session.profile, session.accessToken);
      await loadBackupData(session);
      return `Backup created.${conflictNote(conflictingNames())}`;
    },
    { recover: expiredBefore("creating a backup") },
  );

export const deleteBusyKey = (backupId: string) => `backup-delete:${backupId}`;

export async function deleteBackup(backupId: string) {
  if (!(await askConfirmation("Delete this backup archive from every configured destination?"))) return;
  await runAction(
    deleteBusyKey(backupId),
    async (session) => {
      await commandClient.deleteBackup(session.profile, session.accessToken, backupId);
      await loadBackupData(session);
      return `Backup deleted.${conflictNote(conflictingNames())}`;
    },
    { recover: expiredBefore("deleting a backup") },
  );
}

export async function browseDestination() {
  const current = useBackupsStore.getState().backupSettingsDraft.destinationFolder;
  const destinationFolder = await pickFolder("Choose a backup destination", current);
  if (destinationFolder) editBackupSettings({ destinationFolder });
}
