import { useEffect, useLayoutEffect, useRef } from "react";
import { createServerStore, registerUnsavedForm } from "../../shell";
import type { DialogPurpose } from "./AccountDialog";

/** The fields of a user or role dialog, by name. */
export type TypedFields = Record<string, unknown>;

/** A user or role dialog with something typed in it. */
interface TypedDialog {
  noun: "user" | "role";
  kind: "create" | "edit";
  /** The account or role that is edited. */
  subjectId: string | null;
  /** How the notice names it: "the new user". */
  name: string;
  fields: TypedFields;
}

/** The dialog on show, while something is typed in it: only one is open at a time. */
let shown: { dialog: TypedDialog } | null = null;

/** A dialog that a lost session took away, for its panel to open again with what was typed. */
const useDialogToReopen = createServerStore<{ dialog: TypedDialog | null }>(() => ({ dialog: null }));

registerUnsavedForm({
  isUnsaved: () => shown !== null,
  hold() {
    const { dialog } = shown as { dialog: TypedDialog };
    return { name: dialog.name, restore: () => useDialogToReopen.setState({ dialog }) };
  },
});

const sameValue = (a: unknown, b: unknown) => JSON.stringify(a) === JSON.stringify(b);

/** Notes what the dialog holds while it differs from what it opened with. */
export function useTypedDialog(dialog: Omit<TypedDialog, "fields"> | null, fields: TypedFields, opened: TypedFields) {
  const own = useRef<{ dialog: TypedDialog } | null>(null);
  const edited = Object.keys(fields).some((key) => !sameValue(fields[key], opened[key]));
  useLayoutEffect(() => {
    if (own.current && shown === own.current) shown = null;
    own.current = dialog && edited ? { dialog: { ...dialog, fields } } : null;
    if (own.current) shown = own.current;
  });
  useLayoutEffect(
    () => () => {
      if (own.current && shown === own.current) shown = null;
    },
    [],
  );
}

/** Opens again, once its subject is loaded, the dialog of this kind that a lost session took away. */
export function useReopenedDialog<Subject extends { id: string }>(
  noun: TypedDialog["noun"],
  subjects: Subject[],
  open: (purpose: DialogPurpose<Subject>) => void,
) {
  const dialog = useDialogToReopen((state) => (state.dialog?.noun === noun ? state.dialog : null));
  useEffect(() => {
    if (!dialog || subjects.length === 0) return;
    const { kind, subjectId, fields: typed } = dialog;
    const subject = subjects.find(({ id }) => id === subjectId);
    if (kind === "edit" && !subject) return;
    useDialogToReopen.setState({ dialog: null });
    open(kind === "edit" && subject ? { kind, subject, typed } : { kind: "create", typed });
  }, [dialog, subjects, open]);
}
