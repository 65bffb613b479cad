import type { ManagedPathConfigDraft, ManagedServerSetupInput, ServerSnapshotResponse } from "../../bridge";
import { editedKeys, keepEdits, normalizeWindowsPath, standingConflicts } from "../../shell";

export type InstallMode = "install_new" | "attach_existing";

/** The two paths that the Install page edits. The others travel with the draft unchanged. */
export const rootKeys = ["installRoot", "steamCmdRoot"] as const;
export type RootKey = (typeof rootKeys)[number];

/** The setup being edited. Its paths are the server's, usually Windows paths, and are only ever treated as text. */
export interface SetupDraft {
  installMode: string;
  managedPaths: Record<keyof ManagedPathConfigDraft, string>;
}

function setupDraft(installMode: string, paths: Partial<ManagedPathConfigDraft>): SetupDraft {
  return {
    installMode,
    managedPaths: {
      installRoot: normalizeWindowsPath(paths.installRoot),
      steamCmdRoot: normalizeWindowsPath(paths.steamCmdRoot),
      executablePath: normalizeWindowsPath(paths.executablePath),
      settingsPath: normalizeWindowsPath(paths.settingsPath),
      savePath: normalizeWindowsPath(paths.savePath),
      logPath: normalizeWindowsPath(paths.logPath),
      backupPath: normalizeWindowsPath(paths.backupPath),
    },
  };
}

export const defaultSetupDraft = () => setupDraft("install_new", {});

export const setupDraftFromSnapshot = ({ server, managedPaths }: ServerSnapshotResponse) =>
  setupDraft(server.installMode, managedPaths);

export const withRoot = (draft: SetupDraft, key: RootKey, path: string): SetupDraft => ({
  ...draft,
  managedPaths: { ...draft.managedPaths, [key]: path },
});

/** Gives the draft itself when there is nothing to fill. */
export function fillDraftPathsFromSnapshot(
  draft: SetupDraft,
  snapshot: ServerSnapshotResponse,
  keys: readonly RootKey[],
) {
  const saved = setupDraftFromSnapshot(snapshot).managedPaths;
  return keys
    .filter((key) => draft.managedPaths[key].trim() === "" && saved[key].trim() !== "")
    .reduce((filled, key) => withRoot(filled, key, saved[key]), draft);
}

/** What the user edits of a draft: the mode and the two roots. */
const editable = ({ installMode, managedPaths }: SetupDraft) => ({
  installMode,
  installRoot: managedPaths.installRoot,
  steamCmdRoot: managedPaths.steamCmdRoot,
});

export type SetupField = keyof ReturnType<typeof editable>;

const setupFieldLabels: Record<SetupField, string> = {
  installMode: "Install mode",
  installRoot: "Install root",
  steamCmdRoot: "SteamCMD root",
};

export const setupEdited = (base: SetupDraft, edited: SetupDraft) =>
  editedKeys(editable(base), editable(edited)).length > 0;

/** Carries what was changed from `base` to `edited` over to a draft of a newer snapshot, by the rule of every reload. */
export function keepSetupEdits(base: SetupDraft, edited: SetupDraft, newer: SetupDraft, earlier: SetupField[] = []) {
  const { values, conflicts } = keepEdits(editable(base), editable(edited), editable(newer), earlier);
  const { installMode, ...roots } = values;
  return { draft: { installMode, managedPaths: { ...newer.managedPaths, ...roots } }, conflicts };
}

/** The names of the fields whose typed value stands against another writer's newer one. */
export const setupConflictNames = (conflicts: SetupField[], base: SetupDraft, edited: SetupDraft) =>
  standingConflicts(conflicts, editable(base), editable(edited)).map((key) => setupFieldLabels[key]);

/** The draft as the server takes it. Its two sub-drafts follow from the mode and the paths, so they are not kept. */
export function setupInput(draft: SetupDraft): ManagedServerSetupInput {
  const attaching = draft.installMode === "attach_existing";
  return {
    ...draft,
    installDraft: { channel: "stable" },
    ...(attaching && { attachDraft: { installRoot: draft.managedPaths.installRoot } }),
  };
}

export const modeDiffers = (draft: SetupDraft, snapshot: ServerSnapshotResponse | null) =>
  snapshot !== null && snapshot.server.installMode !== draft.installMode;

export const rootDiffers = (draft: SetupDraft, snapshot: ServerSnapshotResponse | null, key: RootKey) =>
  snapshot !== null && (snapshot.managedPaths[key] ?? "").trim() !== draft.managedPaths[key].trim();

export const installModeLabel = (mode: string) => (mode === "attach_existing" ? "Adopt existing" : "Install new");
