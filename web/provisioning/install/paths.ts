import type { ServerSnapshotResponse } from "../../bridge";
import { type RootKey, rootDiffers, type SetupDraft } from "./draft";

type Snapshot = ServerSnapshotResponse | null;

const isEmpty = (draft: SetupDraft, key: RootKey) => draft.managedPaths[key].trim() === "";
const isSaved = (draft: SetupDraft, snapshot: Snapshot, key: RootKey) =>
  snapshot !== null && !rootDiffers(draft, snapshot, key);

export function pathInputClass(draft: SetupDraft, snapshot: Snapshot, key: RootKey) {
  const present =
    snapshot?.managedPathStatus?.[key === "installRoot" ? "installRootExists" : "steamCmdExecutableExists"];
  const valid = !isEmpty(draft, key) && isSaved(draft, snapshot, key) && present;
  return valid ? "install-path-input-valid" : "install-path-input-invalid";
}

export function installRootNote(draft: SetupDraft, snapshot: Snapshot) {
  if (isEmpty(draft, "installRoot")) return "Enter the install root.";
  if (!isSaved(draft, snapshot, "installRoot")) return "Save settings to validate this install root.";
  if (snapshot?.managedPathStatus?.installRootExists) return "Saved and found on disk.";
  if (draft.installMode === "attach_existing") return "Saved, but the install root was not found on disk.";
  return "Saved, but the install root does not exist yet.";
}

export function steamCmdRootNote(draft: SetupDraft, snapshot: Snapshot) {
  if (isEmpty(draft, "steamCmdRoot")) return "Enter the SteamCMD root.";
  if (!isSaved(draft, snapshot, "steamCmdRoot")) return "Save settings to validate this SteamCMD root.";
  if (snapshot?.managedPathStatus?.steamCmdExecutableExists) return "Saved and SteamCMD is available.";
  if (snapshot?.managedPathStatus?.steamCmdRootExists) return "Saved, but the SteamCMD executable is not present yet.";
  return "Saved, but the SteamCMD root does not exist yet.";
}

/** Works on the text alone, with either separator: the path is the server's and may be of another system. */
export function parentFolder(path: string) {
  const bare = path.replace(/[\\/]+$/, "");
  const separator = Math.max(bare.lastIndexOf("\\"), bare.lastIndexOf("/"));
  return separator < 0 ? bare : bare.slice(0, Math.max(separator, 1));
}
