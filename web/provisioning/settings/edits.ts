import { failureCode } from "../../bridge";
import { conflictNote, mayReplaceNewer, notifyFailure } from "../../shell";

const revisionConflictCode = "managed_settings_revision_conflict";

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
    if (failureCode(failure) === revisionConflictCode) store.setState({ revisionConflict: true });
    notifyFailure(failure);
  };

/**
 * Sends a save of what is typed over `held`, the document that the edits began from. When another writer has saved
 * since, `takeInNewer` reads their revision and takes it in with the edits kept on top, as any reload does, and a save
 * over that one is sent: at once where the two changed different values, and where both changed one, only if the
 * user agrees. Null when the user does not.
 */
export async function saveOverNewer<Document, Saved>(
  send: (document: Document) => Promise<Saved>,
  held: Document,
  takeInNewer: () => Promise<Document>,
  conflictingNames: () => string[],
): Promise<Saved | null> {
  try {
    return await send(held);
  } catch (failure) {
    if (failureCode(failure) !== revisionConflictCode) throw failure;
  }
  const newer = await takeInNewer();
  return (await mayReplaceNewer(conflictingNames())) ? send(newer) : null;
}
