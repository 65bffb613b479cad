import { type ConsoleJobSummary, commandClient, isNotFoundError } from "../../bridge";
import type { ServerToolsPartner } from "../../runtime";
import {
  createServerStore,
  grants,
  notifyError,
  type Outage,
  oncePerFrame,
  registerUnsavedForm,
  runAction,
} from "../../shell";
import { type OutputGap, withGap } from "../output/gaps";
import { emptyConsoleState, isRefused, jobsOf, type KeptConsoleState, keptConsoleState, refusalText } from "./rules";

interface ConsoleStore {
  /** Empty until it is loaded, and on a server without a console. */
  consoleState: KeptConsoleState;
  consoleCommandDraft: string;
  /** The jobs that state events have carried during a submission, whose own job may be over before it is answered. */
  carriedJobIds: string[];
  /** Where the output may lack lines that were sent while the live stream was down. */
  gaps: OutputGap[];
}

export const useConsoleStore = createServerStore<ConsoleStore>(() => ({
  consoleState: emptyConsoleState,
  consoleCommandDraft: "",
  carriedJobIds: [],
  gaps: [],
}));

export const useLiveConsole = oncePerFrame(useConsoleStore);

registerUnsavedForm({
  isUnsaved: () => useConsoleStore.getState().consoleCommandDraft !== "",
  hold() {
    const { consoleCommandDraft } = useConsoleStore.getState();
    return { name: "the console command", restore: () => useConsoleStore.setState({ consoleCommandDraft }) };
  },
});

export const consoleTools: ServerToolsPartner = {
  async afterSnapshot({ session: { profile, accessToken, permissions } }) {
    let consoleState = emptyConsoleState;
    try {
      if (grants(permissions, "console.view"))
        consoleState = keptConsoleState(await commandClient.getConsoleState(profile, accessToken));
    } catch (failure) {
      if (!isNotFoundError(failure)) throw failure;
    }
    // The server's own record of the recent lines, which holds those of any outage.
    useConsoleStore.setState({ consoleState, gaps: [] });
  },
};

/** Marks where the output may lack the lines of an outage: after the newest line that is held. */
export const markConsoleGap = (outage: Outage) =>
  useConsoleStore.setState(({ consoleState: { recentLines }, gaps }) => ({
    gaps: withGap(
      gaps,
      recentLines.map(({ id }) => id),
      recentLines.at(-1)?.id ?? null,
      outage,
    ),
  }));

function addQueuedJob(job: ConsoleJobSummary) {
  const { consoleState, carriedJobIds } = useConsoleStore.getState();
  if (carriedJobIds.includes(job.jobId) || jobsOf(consoleState).some(({ jobId }) => jobId === job.jobId)) return;
  useConsoleStore.setState({ consoleState: { ...consoleState, queuedJobs: [...consoleState.queuedJobs, job] } });
}

export async function queueConsoleCommand() {
  const draft = useConsoleStore.getState().consoleCommandDraft;
  if (!draft.trim()) return;

  await runAction(
    "console-command",
    async ({ profile, accessToken }) => {
      const answer = await commandClient.submitConsoleCommand(profile, accessToken, draft.trim());
      if (isRefused(answer)) return notifyError(refusalText(answer.job));
      addQueuedJob(answer.job);
      // What was typed while this one was on its way is the next command.
      if (useConsoleStore.getState().consoleCommandDraft === draft)
        useConsoleStore.setState({ consoleCommandDraft: "" });
      return answer.job.state === "running" ? "Console command started." : "Console command queued.";
    },
    { overlapping: true },
  );
}
