import { failureCode } from "../../bridge";
import { notifyFailure } from "../../shell";

/** The keys whose value in `edited` is not the one in `base`, from which it was edited. */
export const editedKeys = <Values extends object>(base: Values, edited: Values) =>
  (Object.keys(edited) as (keyof Values)[]).filter((key) => !Object.is(edited[key], base[key]));

/**
 * Puts the edits made to `base` onto `fresh`, a newer revision of the same values: a key that the user changed keeps
 * the user's value, whatever the newer revision holds for it, and every other key takes the newer value.
 */
export function carryEdits<Values extends object>(base: Values, edited: Values, fresh: Values): Values {
  const carried = { ...fresh };
  for (const key of editedKeys(base, edited)) carried[key] = edited[key];
  return carried;
}

/** What a reload that carried the edits over says, for "Server settings" or "Startup options". */
export const keptEditsMessage = (what: string, count: number) =>
  count === 1
    ? `${what} reloaded. Your unsaved change is kept; save to apply it.`
    : `${what} reloaded. Your ${count} unsaved changes are kept; save to apply them.`;

/**
 * Notifies why a save failed. One that the server refused because another writer had saved since the document was
 * read marks the edits in `store` for the reload that keeps them.
 */
export const onSaveFailure =
  (store: { setState(change: { revisionConflict: boolean }): void }) => (failure: unknown) => {
    if (failureCode(failure) === "managed_settings_revision_conflict") store.setState({ revisionConflict: true });
    notifyFailure(failure);
  };
