import type { ReusableFunction, ReusableFunctionInput } from "../api/records";
import { hasDiagnosticSeverity } from "../badges";
import { type TextKey, t } from "../texts";
import { sameScript } from "../workspace/draft";
import { pristineState } from "../workspace/editing";
import { reloadQuietly } from "../workspace/load";
import { clearStatus, isRunning, runWorkspaceAction, setStatusError, setStatusInfo } from "../workspace/status";
import { selectedDefinition, useWorkspace } from "../workspace/store";
import { workspaceApi } from "../workspace/visit";
import { blankFunctionDraft, closedDialog, type FunctionDraft, functionDraftOf, useFunctions } from "./store";

/** Without a function, on a new one. */
export function openFunctionDialog(stored?: ReusableFunction) {
  const draft = stored ? functionDraftOf(stored) : blankFunctionDraft;
  useFunctions.setState({
    selectedId: stored?.id ?? null,
    draft,
    baseline: draft,
    validation: stored?.validation ?? null,
    confirmingDelete: false,
  });
  clearStatus();
}

export function cancelFunctionDialog() {
  if (isRunning("savingFunction") || isRunning("validatingFunction")) return;
  useFunctions.setState(closedDialog);
  clearStatus();
}

/** Whether a validation of the one holds for the other. */
const validatesAlike = (one: FunctionDraft, other: FunctionDraft) =>
  one.name === other.name && one.script === other.script && one.scriptVersion === other.scriptVersion;

export function editFunction(changes: Partial<ReusableFunctionInput>) {
  const { draft, validation } = useFunctions.getState();
  if (!draft) return;
  const edited = { ...draft, ...changes };
  useFunctions.setState({ draft: edited, validation: validatesAlike(draft, edited) ? validation : null });
}

export const validateFunction = (sent: FunctionDraft) =>
  runWorkspaceAction("validatingFunction", "errors.validateReusableFunction", async () => {
    const validation = (await workspaceApi.validateFunction(sent)) ?? null;
    const { draft } = useFunctions.getState();
    if (!draft || !validatesAlike(draft, sent)) return;
    useFunctions.setState({ validation, draft: { ...draft, script: validation?.formattedScript || draft.script } });
    if (!validation?.ok) setStatusError(t("messages.validatedReusableFunctionIssues"));
    else if (hasDiagnosticSeverity(validation.diagnostics, "warning")) {
      setStatusInfo(t("messages.validatedReusableFunctionWarnings"));
    } else setStatusInfo(t("messages.validatedReusableFunction"));
  });

/** The event in the editor is kept. But it may call the function, so the server's verdict on its script is renewed. */
async function reloadAfterChange() {
  await reloadQuietly();
  const state = useWorkspace.getState();
  const { draft, validation } = pristineState(selectedDefinition(state));
  if (draft && sameScript(draft, state.draft)) useWorkspace.setState({ validation });
}

function finishChange(selectedId: string | null, outcome: TextKey) {
  useFunctions.setState({ ...closedDialog, selectedId });
  setStatusInfo(t(outcome));
  reloadAfterChange();
}

export function saveFunction(draft: FunctionDraft) {
  const { id, revision } = draft;
  const fallback = id === null ? "errors.createReusableFunction" : "errors.saveReusableFunction";
  return runWorkspaceAction("savingFunction", fallback, async () => {
    const saved = await (id === null
      ? workspaceApi.createFunction(draft)
      : workspaceApi.saveFunction(id, revision, draft));
    finishChange(saved.id, id === null ? "messages.createdReusableFunction" : "messages.savedReusableFunction");
  });
}

export function deleteFunction(id: string) {
  useFunctions.setState({ confirmingDelete: false });
  return runWorkspaceAction("savingFunction", "errors.deleteReusableFunction", async () => {
    await workspaceApi.deleteFunction(id);
    finishChange(null, "messages.deletedReusableFunction");
  });
}
