import { type LucideIcon, Pause, Play, Server, ShieldX } from "lucide-react";
import { formatTimestamp, humanizeKey, type Tone } from "../shell";
import type { Runtime } from "./store";

type Status = string | undefined;

/** "external" is a game server that runs, but that TARN did not start. */
const isUp = (status: Status) => status === "running" || status === "external";
const isChanging = (status: Status) => status === "starting" || status === "restarting" || status === "stopping";

/** Stop and Restart are offered while this holds, Start while it does not. */
export const isRuntimeActive = (status: Status) => isUp(status) || isChanging(status);

export const runtimeStatusLabel = (status: Status) => (isUp(status) ? "Running" : humanizeKey(status));

export function runtimeStatusTone(status: Status): Tone {
  if (isUp(status)) return "success";
  if (isChanging(status)) return "warning";
  return status === "error" ? "danger" : "info";
}

export function runtimeStatusIcon(status: Status): LucideIcon {
  if (isUp(status)) return Play;
  if (status === "stopped") return Pause;
  return status === "error" ? ShieldX : Server;
}

export function runtimeDetailText(runtime: Runtime | null) {
  if (!runtime) return "Refresh the server details to load runtime state.";
  const { status, pid, startedAt, lastExitAt, lastExitCode, intentionalStopBy } = runtime;
  if (runtime.autoRestartSummary) return runtime.autoRestartSummary;
  if (runtime.intentionalStopActive)
    return intentionalStopBy ? `Intentional stop is active for ${intentionalStopBy}.` : "Intentional stop is active.";
  if (isUp(status)) return startedAt ? `Started ${formatTimestamp(startedAt)}` : "Server is running.";
  if (lastExitAt)
    return `Last exit ${formatTimestamp(lastExitAt)}${lastExitCode === null ? "" : ` (exit code ${lastExitCode})`}`;
  return pid === null ? "No runtime detail reported yet." : `Process ID ${pid}`;
}

export function formatUptime(seconds: number | null) {
  if (seconds === null || seconds < 0) return "n/a";
  return `${Math.floor(seconds / 3600)}h ${Math.floor((seconds % 3600) / 60)}m ${seconds % 60}s`;
}
