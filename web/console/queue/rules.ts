import type { ConsoleCommandResponse, ConsoleJobSummary, ConsoleLine, ConsoleStateResponse } from "../../bridge";
import { humanizeKey, startOf, type Tone } from "../../shell";

const keptLines = 200;
/** A server may send lines of many megabytes: each is kept up to this length, so the 200 hold about 4 million in all. */
const longestLine = 20_000;

/** A line as it is kept: the start of its text, and how many of its characters were left out after that. */
export interface KeptConsoleLine extends ConsoleLine {
  omitted: number;
}

export interface KeptConsoleState extends Omit<ConsoleStateResponse, "recentLines"> {
  recentLines: KeptConsoleLine[];
}

export const emptyConsoleState: KeptConsoleState = { currentJob: null, queuedJobs: [], recentLines: [] };

export function keptConsoleLine(line: ConsoleLine): KeptConsoleLine {
  const { start, omitted } = startOf(line.text, longestLine);
  return { ...line, text: start, omitted };
}

export const keptConsoleState = (state: ConsoleStateResponse): KeptConsoleState => ({
  ...state,
  recentLines: state.recentLines.map(keptConsoleLine),
});

export function appendConsoleLine(lines: KeptConsoleLine[], line: ConsoleLine) {
  const kept = lines.slice(1 - keptLines);
  kept.push(keptConsoleLine(line));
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
