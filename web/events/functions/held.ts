import { onResetServerState, registerUnsavedForm } from "../../shell";
import { type FunctionDraft, useFunctions } from "./store";

type HeldDialog = { draft: FunctionDraft; baseline: FunctionDraft | null };

/**
 * The dialog lives for one visit of the page. One with unsaved work that the visit's end or a lost session took away
 * opens again with the next visit, or at once when a sign-in brings it back to the page on show.
 */
let toReopen: HeldDialog | null = null;
let visiting = false;
onResetServerState(() => {
  toReopen = null;
});

function shownDialog(): HeldDialog | null {
  const { draft, baseline } = useFunctions.getState();
  // A plain record of texts, numbers and a flag, so its text compares it whole.
  return draft && JSON.stringify(draft) !== JSON.stringify(baseline) ? { draft, baseline } : null;
}

function reopen() {
  if (!toReopen) return;
  const { draft, baseline } = toReopen;
  toReopen = null;
  useFunctions.setState({ draft, baseline, selectedId: draft.id, validation: null, confirmingDelete: false });
}

registerUnsavedForm({
  isUnsaved: () => toReopen !== null || shownDialog() !== null,
  hold() {
    const held = (toReopen ?? shownDialog()) as HeldDialog;
    const name = held.draft.name.trim();
    return {
      name: name ? `the custom function “${name}”` : "a new custom function",
      restore() {
        toReopen = held;
        if (visiting) reopen();
      },
    };
  },
});

/** Starts the dialog's part of a visit, and gives what ends it; `keep` is false when the visit's server is gone. */
export function visitFunctions() {
  visiting = true;
  reopen();
  return (keep: boolean) => {
    visiting = false;
    toReopen = keep ? shownDialog() : null;
  };
}
