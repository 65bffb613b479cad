import type { ServerSnapshotResponse } from "../../bridge";
import { modeDiffers, rootDiffers, type SetupDraft } from "./draft";

/** What decides whether a job can be started. */
export interface JobConditions {
  draft: SetupDraft;
  snapshot: ServerSnapshotResponse | null;
  /** The request that starts this very job is under way. */
  sending: boolean;
  hasCurrentJob: boolean;
  canRunInstall: boolean;
  canRunUpdate: boolean;
}

const mayNotInstall = "This account may not run installs or SteamCMD.";
const anotherJob = "Another install, SteamCMD, UE4SS, or update job is already running.";

// Each function gives the first reason for which its job cannot start, or null when it can.

export function installReason({ draft, snapshot, sending, hasCurrentJob, canRunInstall }: JobConditions) {
  if (!canRunInstall) return mayNotInstall;
  if (sending) return "The install request is already being sent.";
  if (hasCurrentJob) return anotherJob;
  if (draft.installMode !== "install_new") return "Choose Install new to install the server files.";
  if (!snapshot) return "Save or refresh the server details before starting the install.";
  if (modeDiffers(draft, snapshot)) return "Save settings first so the server switches to Install new.";
  return null;
}

export function steamCmdReason({ draft, snapshot, sending, hasCurrentJob, canRunInstall }: JobConditions) {
  if (!canRunInstall) return mayNotInstall;
  if (sending) return "The SteamCMD request is already being sent.";
  if (hasCurrentJob) return anotherJob;
  if (!snapshot) return "Save or refresh the server details before managing SteamCMD.";
  if (draft.managedPaths.steamCmdRoot.trim() === "") return "Enter the SteamCMD root.";
  if (rootDiffers(draft, snapshot, "steamCmdRoot")) return "Save settings first so the server uses this SteamCMD root.";
  return null;
}

export function ue4ssReason({ draft, snapshot, sending, hasCurrentJob, canRunInstall, canRunUpdate }: JobConditions) {
  if (!canRunInstall && !canRunUpdate) return "This account may not manage UE4SS.";
  if (sending) return "The UE4SS request is already being sent.";
  if (hasCurrentJob) return anotherJob;
  if (!snapshot) return "Save or refresh the server details before managing UE4SS.";
  if (modeDiffers(draft, snapshot)) return "Save settings first so the server uses this install mode.";
  if (rootDiffers(draft, snapshot, "installRoot")) return "Save settings first so the server uses this install root.";
  const { supportStatus, installState, summary } = snapshot.ue4ss;
  return supportStatus === "unsupported" || installState === "not_ready" ? summary : null;
}
