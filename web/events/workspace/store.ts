import { hasPermission, usePermission } from "../../shell";
import type * as Api from "../api/records";
import { normalizeScriptVersion } from "../script/version";
import { draftDiffers, draftOf, type EventDraft, sameScript } from "./draft";
import { createWorkspaceStore } from "./visit";

/** Says where a new draft came from, and what to review before saving it. */
export type OriginNotice = {
  badgeLabel: string;
  color: "gray" | "blue" | "yellow";
  title: string;
  summary: string;
  dependencyNote?: string;
  reviewPoints: string[];
};

/** A result with the fingerprint of the script that it was obtained for. */
export type Judged<Result> = { result: Result; fingerprint: Api.ScriptState };

/** What only the reference panels and completion need. The classic layout holds it only while a tab shows it. */
export type ReferenceData = {
  globalVariables: Api.TokenDescription[];
  builtInFunctions: Api.BuiltInFunction[];
  reusableFunctions: Api.ReusableFunction[];
  sharedGlobals: Api.SharedGlobal[];
};

export type WorkspaceState = {
  /** The event types that support scripting. Without `reference` they have no tokens. */
  eventTypes: Api.EventTypeEntry[];
  definitions: Api.EventDefinition[];
  reference: ReferenceData | null;
  loading: boolean;
  /** The last load failed, and the lists are those from before it, if any. */
  loadFailed: boolean;
  referenceLoading: boolean;

  /** Its id is the selection. */
  draft: EventDraft | null;
  /** The draft as it was opened or last saved. */
  baseline: EventDraft | null;
  /** Changes when another draft takes this one's place, but not when a new draft is saved and gets its id. */
  draftKey: number;
  originNotice: OriginNotice | null;
  validation: Judged<Api.ScriptValidationResult> | null;
  preview: Judged<Api.ScriptPreviewResult> | null;

  listExpanded: boolean;
  detailsCollapsed: boolean;
  scriptExpanded: boolean;
};

export const useWorkspace = createWorkspaceStore<WorkspaceState>(() => ({
  eventTypes: [],
  definitions: [],
  reference: null,
  loading: true,
  loadFailed: false,
  referenceLoading: false,
  draft: null,
  baseline: null,
  draftKey: 0,
  originNotice: null,
  validation: null,
  preview: null,
  listExpanded: true,
  detailsCollapsed: false,
  scriptExpanded: false,
}));

export const selectedId = ({ draft }: WorkspaceState) => draft?.id ?? null;

export const selectedDefinition = ({ definitions, draft }: WorkspaceState) =>
  definitions.find(({ id }) => id === draft?.id);

export const selectedEventType = ({ eventTypes, draft }: WorkspaceState) =>
  eventTypes.find(({ key }) => key === draft?.eventTypeKey);

export const scriptVersionInUse = ({ draft }: WorkspaceState) => normalizeScriptVersion(draft?.scriptVersion);

/** Measured against the newest stored definition, or against the beginning of a new draft. */
export function isDirty(state: WorkspaceState): boolean {
  const stored = selectedDefinition(state);
  const original = stored ? draftOf(stored) : state.baseline;
  return state.draft !== null && original !== null && draftDiffers(state.draft, original);
}

/** A new draft is unsaved from its creation on. */
export const isUnsaved = (state: WorkspaceState) => state.draft?.id === null || isDirty(state);

export const currentValidation = (state: WorkspaceState) =>
  state.validation?.result ?? selectedDefinition(state)?.validation ?? null;

export const isOutOfDate = (judged: Judged<unknown> | null, draft: EventDraft | null) =>
  judged !== null && !sameScript(judged.fingerprint, draft);

const isRetired = (state: WorkspaceState) => selectedDefinition(state)?.retiredUnsupported ?? false;

export const canManage = () => hasPermission("events.manage");
export const useCanManage = () => usePermission("events.manage");

export const isContentEditable = () => canManage() && !isRetired(useWorkspace.getState());

export function useContentEditable() {
  const retired = useWorkspace(isRetired);
  return useCanManage() && !retired;
}

// The list makes room for the editor while there is unsaved work. In between, its toggle has the say.
useWorkspace.subscribe((state, before) => {
  const unsaved = isUnsaved(state);
  if (unsaved !== isUnsaved(before)) useWorkspace.setState({ listExpanded: !unsaved });
});
