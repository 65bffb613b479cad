import { type ConsoleJobSummary, type ConsoleLine, type ConsoleStateResponse, read } from "../../bridge";
import { isBusy } from "../../shell";
import { appendConsoleLine, jobsOf, keptConsoleState } from "./rules";
import { useConsoleStore } from "./store";

const { text, optionalText, list, optional, record } = read;

const readLine = record<ConsoleLine>({ id: text, timestamp: text, source: text, text });

const readJob = record<ConsoleJobSummary>({
  jobId: text,
  command: text,
  state: text,
  summary: text,
  submittedBy: text,
  queuedAt: text,
  startedAt: optionalText,
  updatedAt: text,
  completedAt: optionalText,
  latestMessage: text,
  errorMessage: optionalText,
});

const readConsoleState = record<ConsoleStateResponse>({
  currentJob: optional(readJob),
  queuedJobs: list(readJob),
  recentLines: list(readLine),
});

export function applyConsoleStateChanged(received: object) {
  const consoleState = keptConsoleState(readConsoleState(received));
  const jobIds = jobsOf(consoleState).map(({ jobId }) => jobId);
  // A whole state holds the lines that an outage kept away: its gaps are filled.
  useConsoleStore.setState(({ carriedJobIds }) => ({
    consoleState,
    gaps: [],
    carriedJobIds: isBusy("console-command") ? [...carriedJobIds, ...jobIds] : [],
  }));
}

export function applyConsoleOutput(received: object) {
  useConsoleStore.setState(({ consoleState }) => ({
    consoleState: { ...consoleState, recentLines: appendConsoleLine(consoleState.recentLines, readLine(received)) },
  }));
}
