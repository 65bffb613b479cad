import { useMemo } from "react";
import { Checkbox, TextField } from "../../shell";
import { GrowingTextArea } from "../controls/GrowingTextArea";
import { ScriptEditor } from "../script/ScriptEditor";
import { normalizeScriptVersion } from "../script/version";
import { t } from "../texts";
import { useRunning } from "../workspace/status";
import { useCanManage, useWorkspace } from "../workspace/store";
import { editFunction } from "./actions";
import type { FunctionDraft } from "./store";

/** A function has no event, so its script knows the global variables only. */
function useCompletionCatalog() {
  const reference = useWorkspace((state) => state.reference);
  return useMemo(
    () => ({
      builtins: reference?.builtInFunctions ?? [],
      tokens: reference?.globalVariables ?? [],
      reusableFunctions: reference?.reusableFunctions ?? [],
    }),
    [reference],
  );
}

export function FunctionFields({ draft }: { draft: FunctionDraft }) {
  const disabled = !useCanManage();
  // A save closes the dialog, and what was typed meanwhile would go with it.
  const readOnly = useRunning("savingFunction");
  return (
    <div className="function-fields">
      <div className="stack function-details">
        <Checkbox
          role="switch"
          label={t("reference.reusable.fields.enabled")}
          checked={draft.enabled}
          disabled={disabled || readOnly}
          onChange={(enabled) => editFunction({ enabled })}
        />
        <TextField
          className="function-name"
          label={t("reference.reusable.fields.name")}
          hint={t("reference.reusable.fields.nameHelp")}
          value={draft.name}
          required
          {...{ disabled, readOnly }}
          onChange={(name) => editFunction({ name })}
        />
        <TextField
          label={t("reference.reusable.fields.scriptVersion")}
          value={draft.scriptVersion}
          {...{ disabled, readOnly }}
          onChange={(version) => editFunction({ scriptVersion: normalizeScriptVersion(version) })}
        />
        <GrowingTextArea
          label={t("reference.reusable.fields.description")}
          value={draft.description}
          rows={2}
          {...{ disabled, readOnly }}
          onChange={(description) => editFunction({ description })}
        />
      </div>
      <div className="events-script-field">
        <span className="events-script-label" aria-hidden>
          {t("reference.reusable.fields.script")}
        </span>
        <ScriptEditor
          label={t("reference.reusable.fields.script")}
          value={draft.script}
          editable={!disabled}
          readOnly={disabled || readOnly}
          placeholderText={t("reference.reusable.scriptPlaceholder")}
          completionData={useCompletionCatalog()}
          onChange={(script) => editFunction({ script })}
        />
      </div>
    </div>
  );
}
