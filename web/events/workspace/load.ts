import { onResetServerState, registerUnsavedForm } from "../../shell";
import type { EventTypeEntry } from "../api/records";
import { visitFunctions } from "../functions/held";
import { mergeBuiltInTemplates } from "../templates/builtIn";
import { t } from "../texts";
import { keepAsNewDraft, mayDiscardDraft, openDefinition } from "./editing";
import { reportFailure, setStatusError } from "./status";
import { isDirty, isUnsaved, selectedDefinition, useWorkspace, type WorkspaceState } from "./store";
import { currentTab } from "./tabs";
import { leaveWorkspace, workspaceApi } from "./visit";

type LoadOptions = {
  /** `quiet` leaves the list on show meanwhile. */
  display: "loading" | "quiet";
  /** `replace` gives the draft up for what is stored, unless the user has touched it since the load began. */
  draft: "keep" | "replace";
};

type HeldDraft = Pick<WorkspaceState, "draft" | "baseline" | "originNotice">;

/**
 * A draft that outlives the visit of the page: one left unsaved, or one that a sign-in brought back after a lost
 * session. The visit's load puts it in; one under way at once.
 */
let kept: HeldDraft | null = null;
let visiting = false;
/** A visit's draft belongs to the server of the sign-in that it began under: after a reset it is not kept. */
let resetDuringVisit = false;
onResetServerState(() => {
  kept = null;
  resetDuringVisit = true;
});

const draftOfVisit = (): HeldDraft => {
  const { draft, baseline, originNotice } = useWorkspace.getState();
  return { draft, baseline, originNotice };
};

registerUnsavedForm({
  isUnsaved: () => kept !== null || isUnsaved(useWorkspace.getState()),
  hold() {
    const held = kept ?? draftOfVisit();
    const name = held.draft?.name.trim();
    return {
      name: name ? `the event “${name}”` : "an unnamed event",
      restore() {
        kept = held;
        if (visiting && !isLoadRunning()) putInKeptDraft();
      },
    };
  },
});

/** Starts a visit of the page, and gives what ends it: an unsaved draft waits for the next visit. */
export function visitWorkspace() {
  visiting = true;
  resetDuringVisit = false;
  const endFunctionsVisit = visitFunctions();
  return () => {
    visiting = false;
    if (!resetDuringVisit && isUnsaved(useWorkspace.getState())) kept = draftOfVisit();
    endFunctionsVisit(!resetDuringVisit);
    leaveWorkspace();
  };
}

function putInKeptDraft() {
  if (!kept) return;
  const { draftKey } = useWorkspace.getState();
  useWorkspace.setState({ ...kept, validation: null, preview: null, draftKey: draftKey + 1 });
  kept = null;
  settleSelection(true);
}

/** Stands for the newest load until it has ended. */
let runningLoad: symbol | null = null;

export const isLoadRunning = () => runningLoad !== null;

const needsReference = () => currentTab() !== "editor";

const withoutTokens = (eventTypes: EventTypeEntry[]) => eventTypes.map((type) => ({ ...type, tokens: [] }));

/** The requests run side by side, but of several failures the first in this order is the one reported. */
async function fetchLists(withReference: boolean) {
  const requests = [
    workspaceApi.loadCatalog(),
    workspaceApi.listEvents(),
    withReference ? workspaceApi.listGlobals() : [],
    withReference ? workspaceApi.listFunctions() : [],
  ] as const;
  await Promise.allSettled(requests);
  const [{ catalog, globalVariables, functions }, events, sharedGlobals, reusableFunctions] =
    await Promise.all(requests);

  const unscriptable = new Set(catalog.filter((type) => !type.supportsScripting).map(({ key }) => key));
  const eventTypes = mergeBuiltInTemplates(catalog).filter((type) => type.supportsScripting);
  const definitions = events.filter(({ eventTypeKey }) => !unscriptable.has(eventTypeKey));
  const reference = { globalVariables, builtInFunctions: functions, reusableFunctions, sharedGlobals };
  return withReference && needsReference()
    ? { definitions, eventTypes, reference }
    : { definitions, eventTypes: withoutTokens(eventTypes), reference: null };
}

function settleSelection(keepDraft: boolean) {
  const state = useWorkspace.getState();
  const stored = selectedDefinition(state);
  if (!keepDraft || !state.draft) return openDefinition(stored ?? state.definitions[0]);
  if (stored || state.draft.id === null) return;
  if (isDirty(state)) keepAsNewDraft(state.draft);
  else openDefinition(undefined);
}

/** Of overlapping loads only the newest is applied. A failed one leaves the lists as they were and is not repeated. */
export async function loadWorkspace(options: LoadOptions) {
  const load = Symbol();
  runningLoad = load;
  const withReference = needsReference();
  const { draft, loading } = useWorkspace.getState();
  useWorkspace.setState({ loading: loading || options.display === "loading", referenceLoading: withReference });
  setStatusError(null);
  try {
    const lists = await fetchLists(withReference);
    if (load !== runningLoad) return;
    useWorkspace.setState({ ...lists, loadFailed: false });
    if (kept) putInKeptDraft();
    else settleSelection(options.draft === "keep" || useWorkspace.getState().draft !== draft);
  } catch (failure) {
    if (load !== runningLoad) return;
    useWorkspace.setState({ loadFailed: true });
    reportFailure(failure, "errors.loadEvents");
  }
  runningLoad = null;
  useWorkspace.setState({ loading: false, referenceLoading: false });
}

/** Brings the lists up to date after a change, and leaves the editor alone. */
export const reloadQuietly = () => loadWorkspace({ display: "quiet", draft: "keep" });

export async function refreshWorkspace() {
  if (await mayDiscardDraft(t("confirms.reloadDiscardChanges"))) {
    await loadWorkspace({ display: "loading", draft: "replace" });
  }
}

/** Fetches or releases the reference data. To be called once for each change of the tab. */
export function followReferenceNeed() {
  const { reference, referenceLoading, eventTypes } = useWorkspace.getState();
  if (!needsReference()) {
    useWorkspace.setState({
      eventTypes: reference ? withoutTokens(eventTypes) : eventTypes,
      reference: null,
      referenceLoading: false,
      preview: null,
      scriptExpanded: false,
    });
  } else if (!reference && !referenceLoading) reloadQuietly();
}
