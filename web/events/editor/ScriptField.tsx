import { Maximize2, Minimize2 } from "lucide-react";
import { type FocusEvent, type KeyboardEvent, useMemo } from "react";
import { classNames, IconButton } from "../../shell";
import type { CompletionCatalog } from "../script/catalog";
import { ScriptEditor } from "../script/ScriptEditor";
import { filterTokensByScriptVersion } from "../script/version";
import { t } from "../texts";
import { editDraft, scriptEditor } from "../workspace/editing";
import { StatusLine } from "../workspace/StatusLine";
import { scriptVersionInUse, selectedEventType, useContentEditable, useWorkspace } from "../workspace/store";
import { useLayout } from "../workspace/tabs";

const placeholderScript = [
  "set local.message = trim($chat_content)",
  'if contains(lower(local.message), "!help") then',
  '  log(format("Help from {0}: {1}", $player.name, local.message))',
  "end",
].join("\n");

function useCompletionCatalog(): CompletionCatalog {
  const reference = useWorkspace((state) => state.reference);
  const tokens = useWorkspace((state) => selectedEventType(state)?.tokens);
  const version = useWorkspace(scriptVersionInUse);
  return useMemo(
    () => ({
      builtins: reference?.builtInFunctions ?? [],
      tokens: [...filterTokensByScriptVersion(tokens ?? [], version), ...(reference?.globalVariables ?? [])],
      reusableFunctions: reference?.reusableFunctions ?? [],
    }),
    [reference, tokens, version],
  );
}

const restoreHeight = () => useWorkspace.setState({ scriptExpanded: false });

/** While the field covers the window, Escape leaves it, and so does a focus that would go to something covered. */
const overlayHandlers = {
  onKeyDown({ key, defaultPrevented }: KeyboardEvent) {
    // An Escape that has closed the completion list is spent.
    if (key === "Escape" && !defaultPrevented) restoreHeight();
  },
  onBlur({ currentTarget, relatedTarget }: FocusEvent) {
    if (relatedTarget && !currentTarget.contains(relatedTarget)) restoreHeight();
  },
};

export function ScriptField() {
  const script = useWorkspace((state) => state.draft?.script ?? "");
  const draftKey = useWorkspace((state) => state.draftKey);
  const expanded = useWorkspace((state) => state.scriptExpanded);
  const editable = useContentEditable();
  const covering = useLayout() === "workspace" && expanded;

  return (
    <div className="events-script-field" data-expanded={expanded} {...(covering && overlayHandlers)}>
      <div className="events-script-label">
        <span aria-hidden>{t("editor.script")}</span>
        {covering && <StatusLine />}
        <IconButton
          size="small"
          className="events-round-button"
          icon={expanded ? Minimize2 : Maximize2}
          label={t(expanded ? "editor.toggleHeightRestore" : "editor.toggleHeightExpand")}
          onClick={() => useWorkspace.setState({ scriptExpanded: !expanded })}
        />
      </div>
      <ScriptEditor
        key={draftKey}
        ref={scriptEditor}
        className={classNames("events-script-editor", expanded && "events-script-editor-expanded")}
        label={t("editor.script")}
        value={script}
        editable={editable}
        readOnly={!editable}
        placeholderText={placeholderScript}
        completionData={useCompletionCatalog()}
        onChange={(text) => editDraft({ script: text })}
      />
    </div>
  );
}
