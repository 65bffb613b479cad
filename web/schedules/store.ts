import { askConfirmation, createServerStore, registerUnsavedForm } from "../shell";
import type { ScheduledTaskDraft } from "./draft";
import { useTaskList } from "./taskList";
import type { Task } from "./tasks";

/** What lasts for one visit of the page, but for an editor with unsaved work, which waits for the next. */
interface SchedulesPageState {
  loadError: string | null;
  dayFilter: string | null;
  /** Null while the editor is closed. */
  draft: ScheduledTaskDraft | null;
  /** The draft as the editor opened it: what differs from it is unsaved. */
  baseline: ScheduledTaskDraft | null;
  /** Tells one opening of the editor from the next, even on the same task. */
  draftKey: number | null;
  editorError: string | null;
  pendingDelete: Task | null;
}

const closedEditor = { draft: null, baseline: null, draftKey: null, editorError: null, pendingDelete: null };
const freshVisit = (): SchedulesPageState => ({ loadError: null, dayFilter: null, ...closedEditor });

export const useSchedulesPage = createServerStore(freshVisit);

// A plain record of texts, numbers and a list of numbers, so its text compares it whole.
export const isDraftUnsaved = ({ draft, baseline }: SchedulesPageState) =>
  draft !== null && JSON.stringify(draft) !== JSON.stringify(baseline);

export function endVisit() {
  const state = useSchedulesPage.getState();
  const { draft, baseline, draftKey } = state;
  useSchedulesPage.setState(isDraftUnsaved(state) ? { ...freshVisit(), draft, baseline, draftKey } : freshVisit());
}

export const setDayFilter = (dayFilter: string | null) => useSchedulesPage.setState({ dayFilter });

export const setPendingDelete = (pendingDelete: Task | null) => useSchedulesPage.setState({ pendingDelete });

let draftsOpened = 0;

const openEditor = (draft: ScheduledTaskDraft, baseline = draft) =>
  useSchedulesPage.setState({ draft, baseline, draftKey: ++draftsOpened, editorError: null });

/** Opens another draft in the editor, once the user agrees to give up what the editor holds unsaved, if anything. */
export async function replaceDraft(draft: ScheduledTaskDraft) {
  const mayReplace =
    !isDraftUnsaved(useSchedulesPage.getState()) ||
    (await askConfirmation("Discard the unsaved changes to this task?"));
  if (mayReplace) openEditor(draft);
}

registerUnsavedForm({
  isUnsaved: () => isDraftUnsaved(useSchedulesPage.getState()),
  hold() {
    const { draft, baseline } = useSchedulesPage.getState();
    const name = draft?.name.trim();
    return {
      name: name ? `the task “${name}”` : "an unnamed task",
      restore() {
        if (draft) openEditor(draft, baseline ?? undefined);
      },
    };
  },
});

export const closeEditor = () => useSchedulesPage.setState(closedEditor);

/**
 * Closes the editor on a save of what it holds. What was typed while the save was under way stays open, marked unsaved
 * against what the server took, and names the saved task, so that the next save updates it rather than creating another.
 */
export function closeSavedDraft(sent: ScheduledTaskDraft, id: string | null) {
  const { draft } = useSchedulesPage.getState();
  if (!draft || JSON.stringify(draft) === JSON.stringify(sent)) return closeEditor();
  useSchedulesPage.setState({ draft: { ...draft, id }, baseline: { ...sent, id } });
}

export const editDraft = (changes: Partial<ScheduledTaskDraft>) =>
  useSchedulesPage.setState(({ draft }) => ({ draft: draft && { ...draft, ...changes } }));

/** The list's present entry for the task in the editor. A new task has none, nor has one that was deleted elsewhere. */
export function useSelectedTask() {
  const selectedId = useSchedulesPage((state) => state.draft?.id);
  return useTaskList((state) => state.scheduledTasks.find(({ id }) => id === selectedId));
}
