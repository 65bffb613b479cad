import type { ScriptState, ScriptValidationResult } from "../api/records";
import { hasDiagnosticSeverity } from "../badges";
import { type TextKey, t } from "../texts";
import { sameScript, validationFingerprint } from "../workspace/draft";
import { dropPreview, editDraft } from "../workspace/editing";
import { runWorkspaceAction, setStatusError, setStatusInfo } from "../workspace/status";
import {
  canManage,
  currentValidation,
  isContentEditable,
  isOutOfDate,
  useWorkspace,
  type WorkspaceState,
} from "../workspace/store";
import { workspaceApi } from "../workspace/visit";

/** The server may suggest one fix at a time. This ends a chain of suggestions that never settles. */
const mostFixRounds = 8;

const draftStillHas = (sent: ScriptState) => sameScript(sent, useWorkspace.getState().draft);

const hasWarnings = (result: ScriptValidationResult) => hasDiagnosticSeverity(result.diagnostics, "warning");

function showResult(result: ScriptValidationResult, judged: ScriptState) {
  editDraft({ script: judged.script });
  useWorkspace.setState({ validation: { result, fingerprint: validationFingerprint(judged) } });
}

function validationOutcome(result: ScriptValidationResult, formatted: boolean): TextKey {
  if (!result.ok) return formatted ? "messages.validatedIssuesFormatted" : "messages.validatedIssues";
  if (hasWarnings(result)) return formatted ? "messages.validatedWarningsFormatted" : "messages.validatedWarnings";
  return formatted ? "messages.validatedAndFormatted" : "messages.validated";
}

export async function validateDraft() {
  const { draft } = useWorkspace.getState();
  if (!draft || !canManage()) return;
  await runWorkspaceAction("validating", "errors.validateScript", async () => {
    const result = await workspaceApi.validateScript(draft);
    if (!draftStillHas(draft)) return;
    const script = (isContentEditable() && result.formattedScript) || draft.script;
    showResult(result, { ...draft, script });
    const outcome = t(validationOutcome(result, script !== draft.script));
    setStatusError(result.ok ? null : outcome);
    if (result.ok) setStatusInfo(outcome);
  });
}

/** The script with the server's fixes, if there are any to apply. */
export function suggestedScript(state: WorkspaceState): string | undefined {
  const suggestion = currentValidation(state)?.suggestedScript;
  return suggestion && suggestion !== state.draft?.script ? suggestion : undefined;
}

/** Null when the draft has changed meanwhile. */
async function followSuggestions(draft: ScriptState, candidate: string, roundsLeft: number) {
  const result = await workspaceApi.validateScript({ ...draft, script: candidate }, t("errors.applySuggestedFix"));
  if (!draftStillHas(draft)) return null;
  const formatted = result.formattedScript || candidate;
  const script = result.suggestedScript || formatted;
  if (script === formatted || roundsLeft === 1) return { result, script };
  return followSuggestions(draft, script, roundsLeft - 1);
}

export async function applyFixes() {
  const state = useWorkspace.getState();
  const { draft } = state;
  const suggestion = suggestedScript(state);
  if (!draft || !suggestion) return;
  // A suggestion made for an earlier script would undo what has been typed since.
  const start = isOutOfDate(state.validation, draft) ? draft.script : suggestion;
  await runWorkspaceAction("validating", "errors.applySuggestedFix", async () => {
    const fixed = await followSuggestions(draft, start, mostFixRounds);
    if (!fixed) return;
    showResult(fixed.result, { ...draft, script: fixed.script });
    dropPreview();
    if (!fixed.result.ok) setStatusInfo(t("messages.appliedSuggestedFixesIssuesRemain"));
    else if (hasWarnings(fixed.result)) setStatusInfo(t("messages.appliedSuggestedFixesWarningsRemain"));
    else setStatusInfo(t("messages.appliedSuggestedFixes"));
  });
}
