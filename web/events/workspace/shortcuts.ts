import { isModalOpen } from "../../shell";
import { saveEvent } from "../editor/storing";
import { validateDraft } from "../editor/validating";
import { tryScript } from "../preview/actions";
import { isRunning } from "./status";
import { canManage, useWorkspace } from "./store";
import { currentLayout, showTab } from "./tabs";

export const referenceSearchId = "events-reference-search";

function searchReference() {
  showTab("reference");
  useWorkspace.setState({ scriptExpanded: false });
  // The box can take the focus only once its panel is on show.
  requestAnimationFrame(() => document.getElementById(referenceSearchId)?.focus());
}

/** Undefined for a key press that is left to the window. */
function shortcutFor({ key, ctrlKey, metaKey, altKey, shiftKey }: KeyboardEvent) {
  if (!(ctrlKey || metaKey) || altKey || isModalOpen()) return undefined;
  const hasDraft = useWorkspace.getState().draft !== null;
  switch (key.toLowerCase()) {
    case "s":
      return hasDraft && canManage() && !isRunning("saving") ? saveEvent : undefined;
    case "enter":
      if (!hasDraft) return undefined;
      return shiftKey ? tryScript : validateDraft;
    case "k":
      return currentLayout() === "workspace" ? searchReference : undefined;
    default:
      return undefined;
  }
}

/** Gives the function that stops listening. */
export function listenForShortcuts() {
  function runShortcut(event: KeyboardEvent) {
    const shortcut = shortcutFor(event);
    if (!shortcut) return;
    event.preventDefault();
    event.stopPropagation();
    shortcut();
  }
  // Ahead of the focused control, for which Ctrl+Enter would insert a line or open a list.
  window.addEventListener("keydown", runShortcut, true);
  return () => window.removeEventListener("keydown", runShortcut, true);
}
