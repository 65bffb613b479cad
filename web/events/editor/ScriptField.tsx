import { Maximize2, Minimize2 } from "lucide-react";
import { useEffect, useMemo, useRef } from "react";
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

/**
 * While the field covers the window, Escape leaves it, and so does a focus that goes to something covered. Both are
 * watched on the document, because a click beside the script takes the focus out of the field.
 */
function useWaysOut(covering: boolean) {
  const field = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (!covering) return;
    function leaveByKey({ key, defaultPrevented }: KeyboardEvent) {
      // An Escape that has closed the completion list is spent.
      if (key === "Escape" && !defaultPrevented) restoreHeight();
    }
    function leaveByFocus({ target }: FocusEvent) {
      if (target instanceof Node && !field.current?.contains(target)) restoreHeight();
    }
    document.addEventListener("keydown", leaveByKey);
    document.addEventListener("focusin", leaveByFocus);
    return () => {
      document.removeEventListener("keydown", leaveByKey);
      document.removeEventListener("focusin", leaveByFocus);
    };
  }, [covering]);
  return field;
}

export function ScriptField() {
  const script = useWorkspace((state) => state.draft?.script ?? "");
  const expanded = useWorkspace((state) => state.scriptExpanded);
  const editable = useContentEditable();
  const covering = useLayout() === "workspace" && expanded;
  const field = useWaysOut(covering);

  return (
    <div ref={field} className="events-script-field" data-expanded={expanded}>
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
