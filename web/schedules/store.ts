import { createServerStore } from "../shell";
import type { ScheduledTaskDraft } from "./draft";
import { useTaskList } from "./taskList";
import type { Task } from "./tasks";

/** What lasts for one visit of the page. */
interface SchedulesPageState {
  loadError: string | null;
  dayFilter: string | null;
  /** Null while the editor is closed. */
  draft: ScheduledTaskDraft | null;
  /** Tells one opening of the editor from the next, even on the same task. */
  draftKey: number | null;
  editorError: string | null;
  pendingDelete: Task | null;
}

const closedEditor = { draft: null, draftKey: null, editorError: null, pendingDelete: null };
const freshVisit = (): SchedulesPageState => ({ loadError: null, dayFilter: null, ...closedEditor });

export const useSchedulesPage = createServerStore(freshVisit);

export const endVisit = () => useSchedulesPage.setState(freshVisit());

export const setDayFilter = (dayFilter: string | null) => useSchedulesPage.setState({ dayFilter });

export const setPendingDelete = (pendingDelete: Task | null) => useSchedulesPage.setState({ pendingDelete });

let draftsOpened = 0;

export const openEditor = (draft: ScheduledTaskDraft) =>
  useSchedulesPage.setState({ draft, draftKey: ++draftsOpened, editorError: null });

export const closeEditor = () => useSchedulesPage.setState(closedEditor);

export const editDraft = (changes: Partial<ScheduledTaskDraft>) =>
  useSchedulesPage.setState(({ draft }) => ({ draft: draft && { ...draft, ...changes } }));

/** The list's present entry for the task in the editor. A new task has none, nor has one that was deleted elsewhere. */
export function useSelectedTask() {
  const selectedId = useSchedulesPage((state) => state.draft?.id);
  return useTaskList((state) => state.scheduledTasks.find(({ id }) => id === selectedId));
}
