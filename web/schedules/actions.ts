import { commandClient, failureText } from "../bridge";
import { redactServerAddresses } from "../events";
import { hasPermission, isBusy, notifyError, runAction, runLoad, type Session } from "../shell";
import { saveHint, taskBodyOf } from "./draft";
import { closeEditor, closeSavedDraft, setPendingDelete, useSchedulesPage } from "./store";
import { loadTasks, removeTask, upsertTask } from "./taskList";
import { isScheduledTaskRecord, type Task } from "./tasks";

const maskedText = (failure: unknown) => redactServerAddresses(failureText(failure));

/** For an action that meets a session that cannot be renewed: it then ends, with what is typed kept for a sign-in. */
const expiredWhile = (doing: string) =>
  `The saved operator session expired while ${doing}. Sign in again for this server profile.`;

export function reloadTasks() {
  useSchedulesPage.setState({ loadError: null });
  return runLoad("schedules-load", loadTasks, {
    retry: expiredWhile("loading the tasks"),
    onFailure(failure) {
      useSchedulesPage.setState({ loadError: failureText(failure) });
      notifyError(failureText(failure));
    },
  });
}

/**
 * Runs an action that closes the editor or fails in it. The user may have gone on to another draft meanwhile: that one
 * is left alone, and a failure is notified instead.
 */
function finishDraft(
  busyKey: string,
  doing: string,
  work: (session: Session) => Promise<string>,
  finish: () => void = closeEditor,
) {
  const { draftKey } = useSchedulesPage.getState();
  const isStillOpen = () => useSchedulesPage.getState().draftKey === draftKey;
  useSchedulesPage.setState({ editorError: null });

  return runAction(
    busyKey,
    async (session) => {
      const successText = await work(session);
      if (isStillOpen()) finish();
      return successText;
    },
    {
      retry: expiredWhile(doing),
      onFailure(failure) {
        if (isStillOpen()) useSchedulesPage.setState({ editorError: maskedText(failure) });
        else notifyError(maskedText(failure));
      },
    },
  );
}

export async function saveTask() {
  const { draft } = useSchedulesPage.getState();
  if (!draft || saveHint(draft) || isBusy("schedule-save") || !hasPermission("scheduler.manage")) return;

  let savedId = draft.id;
  await finishDraft(
    "schedule-save",
    "saving the task",
    async ({ profile, accessToken }) => {
      const task = await (draft.id
        ? commandClient.updateScheduledTask(profile, accessToken, draft.id, taskBodyOf(draft))
        : commandClient.createScheduledTask(profile, accessToken, taskBodyOf(draft)));
      if (!isScheduledTaskRecord(task)) throw new Error("The server returned an invalid scheduled task record.");
      upsertTask(task, "head");
      savedId = task.id;
      return `Task "${task.name}" ${draft.id ? "updated" : "created"}.`;
    },
    () => closeSavedDraft(draft, savedId),
  );
}

export async function deleteTask({ id, name }: Task) {
  await finishDraft("schedule-delete", "deleting the task", async ({ profile, accessToken }) => {
    await commandClient.deleteScheduledTask(profile, accessToken, id);
    removeTask(id);
    return `Task "${name}" deleted.`;
  });
  setPendingDelete(null);
}

/** The list learns of the run from the server's live event. */
export const runTaskNow = ({ id, name }: Task) =>
  runAction(
    "schedule-run",
    async ({ profile, accessToken }) => {
      await commandClient.runScheduledTaskNow(profile, accessToken, id);
      return `Task "${name}" triggered.`;
    },
    { retry: expiredWhile("running the task"), onFailure: (failure) => notifyError(maskedText(failure)) },
  );
