import { useEffect } from "react";
import { commandClient, type JobOutputLine, type JobSummary, read } from "../../bridge";
import { loadServerTools } from "../../runtime";
import {
  createLoadKey,
  currentSession,
  recoverExpiredSession,
  type Session,
  sessionForCall,
  startPolling,
  useLoginResult,
  useSelectedProfile,
} from "../../shell";
import { isJobActive, statusWithJob } from "./jobs";
import { holdInstallStatus, useInstallStore } from "./store";

const { text, optionalText, optionalNumber, flag, list, record } = read;

const readJob = record<JobSummary>({
  jobId: text,
  kind: text,
  state: text,
  phase: text,
  startedAt: optionalText,
  updatedAt: optionalText,
  completedAt: optionalText,
  progressPercent: optionalNumber,
  summary: text,
  latestMessage: optionalText,
  rawOutput: list(record<JobOutputLine>({ id: text, timestamp: optionalText, stream: text, text })),
  errorMessage: optionalText,
  managedUe4ssApplied: flag,
  managedUe4ssTag: optionalText,
  managedUe4ssAsset: optionalText,
  managedUe4ssSource: optionalText,
});

const recover =
  "The saved operator session expired while refreshing install progress. Sign in again for this server profile.";

/** A job changes what is on the server's disk. It ends when it likes, perhaps in the middle of a word being typed. */
export const reloadAfterJob = (session: Session) => loadServerTools(session);

/** The last end that an event reported. The held status cannot tell: an answer may have shown that end already. */
const reportedEnd = createLoadKey();

export function applyJobUpdated(received: object) {
  const job = readJob(received);
  holdInstallStatus(statusWithJob(useInstallStore.getState().installStatus, job));

  const session = currentSession();
  if (!session || isJobActive(job) || !reportedEnd.claim(job.jobId, job.state)) return;
  // The stream can outlive its token, as across a sleep, and tell of the end before the due renewal is back.
  void sessionForCall(session).then((current) =>
    reloadAfterJob(current).catch((failure: unknown) => recoverExpiredSession(current, failure, recover)),
  );
}

const startInstallStatusPolling = () =>
  startPolling({
    intervalMs: 3000,
    firstCycle: "after-interval",
    recover,

    async cycle(session, isCurrent) {
      const installStatus = await commandClient.getInstallStatus(session.profile, session.accessToken);
      if (!isCurrent()) return;
      // An ended job is left for the reload to store: should that fail, the poll goes on and tries again.
      if (installStatus.currentJob) holdInstallStatus(installStatus);
      else await reloadAfterJob(session);
    },
  });

/** Follows the current job on any route, in case live events do not get through. */
export function useInstallStatusPolling() {
  const profile = useSelectedProfile();
  const loginResult = useLoginResult();
  const jobId = useInstallStore((state) => state.installStatus?.currentJob?.jobId);
  const jobState = useInstallStore((state) => state.installStatus?.currentJob?.state);

  useEffect(() => {
    if (profile && loginResult && jobId !== undefined && jobState !== undefined) return startInstallStatusPolling();
  }, [profile, loginResult, jobId, jobState]);
}
