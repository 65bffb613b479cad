import type { EventDefinition } from "../api/records";
import { t } from "../texts";
import { type EventDraft, nextOrder, rebaseDraft } from "../workspace/draft";
import { keepAsNewDraft, mayDiscardDraft, openDefinition, pristineState } from "../workspace/editing";
import { isLoadRunning, loadWorkspace, reloadQuietly } from "../workspace/load";
import { runWorkspaceAction, setStatusInfo } from "../workspace/status";
import { canManage, isDirty, selectedDefinition, useWorkspace } from "../workspace/store";
import { workspaceApi } from "../workspace/visit";

// The user goes on working while a request is on its way, so each answer is laid under what the editor holds by then.

const listedWith = (definitions: EventDefinition[], stored: EventDefinition) =>
  definitions.some(({ id }) => id === stored.id)
    ? definitions.map((definition) => (definition.id === stored.id ? stored : definition))
    : [...definitions, stored];

/** The answer itself gives the draft its id and revision: were that left to the reload, its failure would cost them. */
function adoptSaved(saved: EventDefinition, sent: EventDraft, sentKey: number) {
  useWorkspace.setState(({ definitions, draft, baseline, draftKey }) => {
    const reopened = draft?.id === saved.id ? baseline : null;
    const base = draftKey === sentKey ? sent : reopened;
    return {
      definitions: listedWith(definitions, saved),
      ...(draft && base && { ...pristineState(saved), draft: rebaseDraft(draft, base, saved) }),
    };
  });
}

export async function saveEvent() {
  const { draft, draftKey } = useWorkspace.getState();
  if (!draft || !canManage()) return;
  const { id } = draft;
  await runWorkspaceAction("saving", id === null ? "errors.createEvent" : "errors.saveEvent", async () => {
    const saved = await (id === null
      ? workspaceApi.createEvent(draft)
      : workspaceApi.saveEvent(id, draft.revision, draft));
    if (saved) adoptSaved(saved, draft, draftKey);
    const heldBack = draft.enabled && saved && !saved.enabled && !saved.validation?.ok;
    const done = id === null ? "messages.createdEvent" : "messages.savedEvent";
    setStatusInfo(t(heldBack ? "messages.savedDisabledByValidation" : done));
    const untouched = useWorkspace.getState().draft === draft;
    await loadWorkspace({ display: "quiet", draft: untouched ? "replace" : "keep" });
  });
}

export async function cloneToUser() {
  if (!canManage() || !(await mayDiscardDraft())) return;
  const before = useWorkspace.getState();
  const stored = selectedDefinition(before);
  if (!stored) return;
  await runWorkspaceAction("saving", "errors.cloneFennEvent", async () => {
    const order = nextOrder(before.definitions, stored.eventTypeKey);
    const copy = { ...stored, name: `${stored.name} (Copy)`, enabled: false, order };
    const clone = await workspaceApi.createEvent(copy, t("errors.cloneFennEvent"));
    if (clone) useWorkspace.setState(({ definitions }) => ({ definitions: listedWith(definitions, clone) }));
    if (useWorkspace.getState().draft === before.draft) openDefinition(clone ?? stored);
    setStatusInfo(t("messages.clonedFennEvent"));
    await reloadQuietly();
  });
}

function dropDeleted(id: string, draftBefore: EventDraft | null) {
  const state = useWorkspace.getState();
  const position = state.definitions.findIndex((definition) => definition.id === id);
  const definitions = state.definitions.filter((definition) => definition.id !== id);
  useWorkspace.setState({ definitions });
  if (state.draft?.id !== id) return;
  if (state.draft !== draftBefore && isDirty(state)) keepAsNewDraft(state.draft);
  else openDefinition(definitions[position] ?? definitions.at(-1));
}

export async function deleteEvent(id: string) {
  const { draft } = useWorkspace.getState();
  await runWorkspaceAction("saving", "errors.deleteEvent", async () => {
    await workspaceApi.deleteEvent(id);
    dropDeleted(id, draft);
    setStatusInfo(t("messages.deletedEvent"));
    // A list that was asked for earlier would bring the definition back.
    if (isLoadRunning()) await reloadQuietly();
  });
}

export function revertDraft() {
  const state = useWorkspace.getState();
  const stored = selectedDefinition(state);
  if (stored) openDefinition(stored);
  else useWorkspace.setState({ draft: state.baseline, validation: null, preview: null });
  setStatusInfo(t("messages.revertedChanges"));
}
