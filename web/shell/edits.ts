import { askConfirmation } from "./dialogs/dialogs";
import { listed } from "./format";

/** The keys whose value in `edited` is not the one in `base`, from which it was edited. */
export const editedKeys = <Values extends object>(base: Values, edited: Values) =>
  (Object.keys(edited) as (keyof Values)[]).filter((key) => !Object.is(edited[key], base[key]));

export interface KeptEdits<Values> {
  values: Values;
  /** The edited keys whose newer value is another writer's: a save of the kept values replaces it. */
  conflicts: (keyof Values)[];
}

/**
 * How every reload keeps what the user typed. The edits made to `base` go onto `newer`, a later revision of the same
 * values: a key that the user changed keeps the user's value, and every other key takes the newer value. A key is in
 * conflict when the newer revision changed it too, to something else, or when it was in conflict before (`earlier`)
 * and the user's value still stands against the newer one.
 */
export function keepEdits<Values extends object>(
  base: Values,
  edited: Values,
  newer: Values,
  earlier: readonly (keyof Values)[] = [],
): KeptEdits<Values> {
  const values = { ...newer };
  const conflicts: (keyof Values)[] = [];
  for (const key of editedKeys(base, edited)) {
    values[key] = edited[key];
    const against = !Object.is(newer[key], edited[key]);
    if (against && (!Object.is(newer[key], base[key]) || earlier.includes(key))) conflicts.push(key);
  }
  return { values, conflicts };
}

/** Of the keys that a reload found in conflict, those whose typed value still stands against the newer one. */
export const standingConflicts = <Values extends object>(
  conflicts: readonly (keyof Values)[],
  base: Values,
  edited: Values,
) => conflicts.filter((key) => !Object.is(edited[key], base[key]));

/** What a notice after a reload adds when kept edits stand against newer values. Empty without a conflict. */
export const conflictNote = (names: readonly string[]) =>
  names.length === 0 ? "" : ` Changed elsewhere meanwhile, and kept as you typed: ${listed(names)}.`;

/** True when a save replaces no newer value of another writer, or the user agrees that it does. */
export const mayReplaceNewer = (names: readonly string[]) =>
  names.length === 0 ||
  askConfirmation(`${listed(names)} changed elsewhere after you began editing. Save your values over the newer ones?`);
