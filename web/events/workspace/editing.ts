import { createRef } from "react";
import type { EventDefinition, EventTypeEntry } from "../api/records";
import { allEventsCategory, eventCategoryLabel } from "../categories";
import { usePreviewInput } from "../preview/input";
import type { ScriptEditorHandle } from "../script/ScriptEditor";
import { currentScriptVersion } from "../script/version";
import { t } from "../texts";
import { draftOf, type EventDraft, nextOrder, validationFingerprint } from "./draft";
import { clearStatus, setStatusInfo } from "./status";
import { isUnsaved, type OriginNotice, selectedId, useWorkspace } from "./store";
import { showTab } from "./tabs";
import { confirmInWorkspace } from "./visit";

/** The draft's script editor, while it is on show. */
export const scriptEditor = createRef<ScriptEditorHandle>();

/** What the editor holds about a stored definition that nobody has touched yet. */
export function pristineState(definition: EventDefinition | undefined) {
  const draft = definition ? draftOf(definition) : null;
  const result = definition?.validation;
  const validation = draft && result ? { result, fingerprint: validationFingerprint(draft) } : null;
  return { draft, baseline: draft, originNotice: null, validation, preview: null };
}

/** Puts a definition, or nothing, into the editor without a question. */
export function openDefinition(definition: EventDefinition | undefined) {
  useWorkspace.setState((state) => ({
    ...pristineState(definition),
    ...(definition?.id !== selectedId(state) && { draftKey: state.draftKey + 1, detailsCollapsed: false }),
  }));
}

/** Edits of a definition that no longer exists live on as a draft that Save creates anew. */
export function keepAsNewDraft(edited: EventDraft) {
  const draft = { ...edited, id: null, revision: 0 };
  useWorkspace.setState({ draft, baseline: draft });
}

/** True when nothing would be lost, or the user accepts the loss. */
export async function mayDiscardDraft(question = t("confirms.discardUnsavedChanges")) {
  return !isUnsaved(useWorkspace.getState()) || confirmInWorkspace(question);
}

export async function selectDefinition(id: string) {
  if (!(await mayDiscardDraft())) return;
  openDefinition(useWorkspace.getState().definitions.find((definition) => definition.id === id));
  clearStatus();
}

/** Opens a draft that is not stored yet, without a question. It starts disabled, and last among its event type. */
export function startNewDraft(
  eventType: EventTypeEntry,
  content: Pick<EventDraft, "name" | "description" | "script">,
  originNotice: OriginNotice,
) {
  const { definitions, draftKey } = useWorkspace.getState();
  const draft: EventDraft = {
    ...content,
    id: null,
    revision: 0,
    enabled: false,
    eventTypeKey: eventType.key,
    eventCategory: eventCategoryLabel(eventType.category) ?? allEventsCategory,
    order: nextOrder(definitions, eventType.key),
    scriptVersion: currentScriptVersion,
  };
  useWorkspace.setState({
    draft,
    baseline: draft,
    draftKey: draftKey + 1,
    originNotice,
    validation: null,
    preview: null,
    detailsCollapsed: false,
  });
  usePreviewInput.setState({ source: "sample" });
  clearStatus();
  showTab(null);
}

export function editDraft(changes: Partial<Omit<EventDraft, "id" | "revision">>) {
  useWorkspace.setState(({ draft }) => ({ draft: draft && { ...draft, ...changes } }));
  setStatusInfo(null);
}

export const dropPreview = () => useWorkspace.setState({ preview: null });
