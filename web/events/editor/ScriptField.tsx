import { Maximize2, Minimize2 } from "lucide-react";
import { type KeyboardEvent, useMemo } from "react";
import { classNames, IconButton } from "../../shell";
import type { CompletionCatalog } from "../script/catalog";
import { ScriptEditor } from "../script/ScriptEditor";
import { filterTokensByScriptVersion } from "../script/version";
import { t } from "../texts";
import { editDraft, scriptEditor } from "../workspace/editing";
import { scriptVersionInUse, selectedEventType, useContentEditable, useWorkspace } from "../workspace/store";
import { currentLayout } from "../workspace/tabs";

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

/** Where the expanded field covers the window, Escape leaves it, unless it has just closed the completion list. */
function leaveOverlay({ key, defaultPrevented }: KeyboardEvent) {
  if (key !== "Escape" || defaultPrevented || currentLayout() !== "workspace") return;
  useWorkspace.setState({ scriptExpanded: false });
}

export function ScriptField() {
  const script = useWorkspace((state) => state.draft?.script ?? "");
  const draftKey = useWorkspace((state) => state.draftKey);
  const expanded = useWorkspace((state) => state.scriptExpanded);
  const editable = useContentEditable();

  return (
    // biome-ignore lint/a11y/noStaticElementInteractions: it only hears the keys of the controls inside
    <div className="events-script-field" data-expanded={expanded} onKeyDown={leaveOverlay}>
      <div className="events-script-label">
        <span aria-hidden>{t("editor.script")}</span>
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
