import { apiFailureText } from "../api/results";
import { type TextKey, t } from "../texts";
import { createWorkspaceStore } from "./visit";

const infoLifetimeMs = 6000;

/** An error stays until it is dismissed or something new starts, and hides the info meanwhile. */
export const workspaceStatusLine = createWorkspaceStore<{ error: string | null; info: string | null }>(() => ({
  error: null,
  info: null,
}));

let infoTimer: ReturnType<typeof setTimeout> | undefined;

export function setStatusInfo(info: string | null) {
  clearTimeout(infoTimer);
  workspaceStatusLine.setState({ info });
  if (info) infoTimer = setTimeout(() => setStatusInfo(null), infoLifetimeMs);
}

export const setStatusError = (error: string | null) => workspaceStatusLine.setState({ error });

export const reportFailure = (failure: unknown, fallback: TextKey) =>
  setStatusError(apiFailureText(failure, t(fallback)));

export function clearStatus() {
  setStatusError(null);
  setStatusInfo(null);
}

/** Save, Clone to USER and Delete share "saving"; Validate and Apply Fixes share "validating". */
export type Activity = "saving" | "validating" | "previewing" | "savingFunction" | "validatingFunction" | "importing";

const useActivities = createWorkspaceStore<Partial<Record<Activity, boolean>>>(() => ({}));

export const useRunning = (activity: Activity) => useActivities((running) => running[activity] ?? false);

export const isRunning = (activity: Activity) => useActivities.getState()[activity] ?? false;

/** Runs what the user asked for, unless its activity is running: clears the status line and reports a failure in it. */
export async function runWorkspaceAction(activity: Activity, fallback: TextKey, work: () => Promise<void>) {
  if (isRunning(activity)) return;
  useActivities.setState({ [activity]: true });
  clearStatus();
  try {
    await work();
  } catch (failure) {
    reportFailure(failure, fallback);
  } finally {
    useActivities.setState({ [activity]: false });
  }
}
