import type { ConsoleCommandResponse, ConsoleJobSummary, ConsoleLine, ConsoleStateResponse } from "../../bridge";
import { humanizeKey, type Tone } from "../../shell";

const keptLines = 200;

export const emptyConsoleState: ConsoleStateResponse = { currentJob: null, queuedJobs: [], recentLines: [] };

export function appendConsoleLine(lines: ConsoleLine[], line: ConsoleLine) {
  const kept = lines.slice(1 - keptLines);
  kept.push(line);
  return kept;
}

/** The current job first. */
export const jobsOf = ({ currentJob, queuedJobs }: Omit<ConsoleStateResponse, "recentLines">) =>
  currentJob ? [currentJob, ...queuedJobs] : queuedJobs;

export const jobStateLabel = (state: string) => (state === "succeeded" ? "Completed" : humanizeKey(state));

export function jobStateTone(state: string): Tone | "neutral" {
  if (state === "running") return "info";
  if (state === "succeeded") return "success";
  return state === "failed" ? "danger" : "neutral";
}

export const isRefused = ({ submitted, job }: ConsoleCommandResponse) => !submitted || job.state === "failed";

export const refusalText = ({ errorMessage, latestMessage }: ConsoleJobSummary) =>
  errorMessage?.trim() || latestMessage.trim() || "The request could not be completed.";
