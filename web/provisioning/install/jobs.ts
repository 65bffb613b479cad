import type { InstallStatusResponse, JobSummary } from "../../bridge";

export const installPhases = [
  { phase: "queued", label: "Queued" },
  { phase: "preparing", label: "Prepare" },
  { phase: "steamcmd", label: "SteamCMD" },
  { phase: "downloading", label: "Download" },
  { phase: "installing", label: "Install" },
  { phase: "validating", label: "Validate" },
  { phase: "completed", label: "Ready" },
] as const;

const kindLabels = new Map([
  ["install", "Install"],
  ["steamcmd", "SteamCMD"],
  ["update", "Update"],
]);

const stateWords = new Map([
  ["running", "in progress"],
  ["succeeded", "completed"],
]);

const phaseLabels = new Map([
  ["queued", "Queued"],
  ["preparing", "Preparing"],
  ["steamcmd", "SteamCMD"],
  ["downloading", "Downloading"],
  ["installing", "Installing"],
  ["validating", "Validating"],
  ["completed", "Completed"],
  ["failed", "Failed"],
]);

export const shownJob = (status: InstallStatusResponse | null) => status?.currentJob ?? status?.lastJob ?? null;

export const jobKindLabel = (kind: string) => kindLabels.get(kind) ?? kind;

export const jobPhaseLabel = (job: JobSummary | null) => phaseLabels.get(job?.phase ?? "") ?? "Idle";

export const jobHeadline = (job: JobSummary | null) =>
  job ? `${jobKindLabel(job.kind)} ${stateWords.get(job.state) ?? job.state}` : "No install or SteamCMD job yet";

/** SteamCMD greets with this line even when it runs unattended. */
export const isQuitPromptLine = (text: string) => text.trim().toLowerCase() === "-- type 'quit' to exit --";

export const jobProgressMessage = (job: JobSummary | null) =>
  [job?.latestMessage, job?.summary].find((text) => text && !isQuitPromptLine(text)) ??
  "Save settings, then start an install or adoption action from the left.";

export const jobOutput = (job: JobSummary | null) =>
  job?.rawOutput?.filter(({ text }) => !isQuitPromptLine(text)) ?? [];

/** One stage of a running job can reach 100 % long before the job does, so that figure counts as unknown. */
export function jobProgressPercent(job: JobSummary | null): number | null {
  if (!job || job.progressPercent === null) return null;
  if (job.state === "running" && job.phase !== "completed" && job.progressPercent >= 100) return null;
  return Math.max(0, Math.min(job.progressPercent, 100));
}

/** The bar's width in percent, or null for the moving bar of a job that runs without saying how far it is. */
export function jobBarPercent(job: JobSummary): number | null {
  const percent = jobProgressPercent(job);
  if (percent !== null || job.state === "running") return percent;
  return job.state === "succeeded" ? 100 : 0;
}

/** A failed job leaves the step in which it failed active. */
export function phaseStepState(job: JobSummary | null, step: number): "completed" | "active" | "pending" {
  if (job?.state === "succeeded") return "completed";
  const reached = job?.state === "failed" && job.phase === "" ? "validating" : job?.phase;
  const reachedStep = installPhases.findIndex(({ phase }) => phase === reached);
  if (step < reachedStep) return "completed";
  return step === reachedStep ? "active" : "pending";
}

export const isJobActive = (job: JobSummary) => job.state === "running" || job.state === "queued";

export const statusWithJob = (status: InstallStatusResponse | null, job: JobSummary): InstallStatusResponse =>
  isJobActive(job) ? { currentJob: job, lastJob: status?.lastJob ?? null } : { currentJob: null, lastJob: job };
