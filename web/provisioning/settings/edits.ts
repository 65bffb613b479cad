import { failureCode } from "../../bridge";
import { conflictNote, notifyFailure } from "../../shell";

/** What a reload that carried the edits over says, for "Server settings" or "Startup options". */
export const keptEditsMessage = (what: string, count: number, conflicts: readonly string[]) =>
  (count === 1
    ? `${what} reloaded. Your unsaved change is kept; save to apply it.`
    : `${what} reloaded. Your ${count} unsaved changes are kept; save to apply them.`) + conflictNote(conflicts);

/**
 * Notifies why a save failed. One that the server refused because another writer had saved since the document was
 * read marks the edits in `store` for the reload that keeps them.
 */
export const onSaveFailure =
  (store: { setState(change: { revisionConflict: boolean }): void }) => (failure: unknown) => {
    if (failureCode(failure) === "managed_settings_revision_conflict") store.setState({ revisionConflict: true });
    notifyFailure(failure);
  };
