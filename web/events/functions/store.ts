import type { ReusableFunction, ReusableFunctionInput, ScriptValidationResult } from "../api/records";
import { currentScriptVersion, normalizeScriptVersion } from "../script/version";
import { createWorkspaceStore } from "../workspace/visit";

/** The id is null until the function has been saved. */
export type FunctionDraft = ReusableFunctionInput & { id: string | null; revision: number };

type FunctionsState = {
  search: string;
  /** The function last opened or saved. It outlives the dialog. */
  selectedId: string | null;
  /** The dialog is open while there is one. */
  draft: FunctionDraft | null;
  /** The draft as the dialog opened it: what differs from it is unsaved. */
  baseline: FunctionDraft | null;
  validation: ScriptValidationResult | null;
  confirmingDelete: boolean;
};

export const closedDialog = { draft: null, baseline: null, validation: null, confirmingDelete: false };

export const useFunctions = createWorkspaceStore<FunctionsState>(() => ({
  search: "",
  selectedId: null,
  ...closedDialog,
}));

export const blankFunctionDraft: FunctionDraft = {
  id: null,
  revision: 0,
  name: "",
  enabled: true,
  description: "",
  script: "function my_helper()\n  return\nend",
  scriptVersion: currentScriptVersion,
};

export function functionDraftOf(stored: ReusableFunction): FunctionDraft {
  const { id, revision, name, enabled, description, script, scriptVersion } = stored;
  return { id, revision, name, enabled, description, script, scriptVersion: normalizeScriptVersion(scriptVersion) };
}
