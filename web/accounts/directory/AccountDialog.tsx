import { Save, Trash2, X } from "lucide-react";
import { type ReactNode, useId, useState } from "react";
import { Button, Form, Modal } from "../../shell";

/** `typed`: what a lost session took away from a dialog of the same purpose, which it opens with. */
export type DialogPurpose<Subject> = ({ kind: "create" } | { kind: "edit" | "delete"; subject: Subject }) & {
  typed?: Record<string, unknown>;
};

/** One dialog's state. Its `close` closes that opening only, so a call that ends late cannot close the next one. */
export function useAccountDialog<Subject>() {
  const [purpose, open] = useState<DialogPurpose<Subject> | null>(null);
  const close = () => open((current) => (current === purpose ? null : current));
  return { purpose, open, close };
}

const titleVerbs = { create: "Add", edit: "Edit", delete: "Delete" };
const confirmVerbs = { create: "Create", edit: "Save", delete: "Delete" };

interface AccountDialogProps {
  noun: "user" | "role";
  kind: keyof typeof titleVerbs;
  canConfirm: boolean;
  /** Resolves with whether the call succeeded. */
  onConfirm: () => Promise<boolean>;
  onClose: () => void;
  /** Told when the confirmed call starts and ends: what it sent is all that the dialog keeps once it succeeds. */
  onSending: (sending: boolean) => void;
  children: ReactNode;
}

/**
 * The frame of the user and role dialogs. It closes once the confirmed call has succeeded: after a refusal it stays
 * open with what was typed, so that the user can mend it and confirm again.
 */
export function AccountDialog(props: AccountDialogProps) {
  const { noun, kind, canConfirm, onConfirm, onClose, onSending, children } = props;
  const formId = useId();
  const deleting = kind === "delete";

  function confirm() {
    onSending(true);
    void onConfirm().then((succeeded) => {
      onSending(false);
      if (succeeded) onClose();
    });
  }

  return (
    <Modal
      className="account-dialog"
      label={noun === "user" ? "User dialog" : "Role dialog"}
      title={`${titleVerbs[kind]} ${noun}`}
      size={noun === "role" && !deleting ? "wide" : "regular"}
      onEscape={onClose}
      actions={
        <>
          <Button
            type="submit"
            form={formId}
            variant={deleting ? "danger" : "primary"}
            icon={deleting ? Trash2 : Save}
            accent={deleting ? "danger" : "success"}
            disabled={!canConfirm}
          >
            {confirmVerbs[kind]} {noun}
          </Button>
          <Button variant="secondary" icon={X} accent="muted" onClick={onClose}>
            Cancel
          </Button>
        </>
      }
    >
      <Form id={formId} onSubmit={confirm}>
        {children}
      </Form>
    </Modal>
  );
}
