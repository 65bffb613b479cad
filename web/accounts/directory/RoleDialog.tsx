import { useState } from "react";
import { isObject, type RoleRecord } from "../../bridge";
import { Checkbox, grantablePermissions, grants, SelectField, TextField, useBusy } from "../../shell";
import { AccountDialog, type DialogPurpose } from "./AccountDialog";
import { createRole, deleteRole, updateRole } from "./actions";
import { ownerRoleId, roleOptions, useSortedRoles } from "./store";
import { useTypedDialog } from "./typedDialog";

export function RoleDialog({ purpose, onClose }: { purpose: DialogPurpose<RoleRecord>; onClose: () => void }) {
  const { kind } = purpose;
  const role = kind === "create" ? null : purpose.subject;
  const otherRoles = useSortedRoles().filter(({ id }) => id !== role?.id);
  const busy = useBusy("rbac-role-save", "rbac-role-delete");
  const [sending, setSending] = useState(false);
  // The whole set, so that keys which have no box here go back to the server as they came.
  const [opened] = useState(() => ({
    name: role?.name ?? "",
    permissions: isObject(role?.permissions) ? role.permissions : {},
  }));
  const typed = { ...opened, ...purpose.typed } as typeof opened;
  const [name, setName] = useState(typed.name);
  const [permissions, setPermissions] = useState(typed.permissions);
  const [replacementId, setReplacementId] = useState("");
  useTypedDialog(
    kind === "delete"
      ? null
      : { noun: "role", kind, subjectId: role?.id ?? null, name: role ? `the role “${role.name}”` : "the new role" },
    { name, permissions },
    opened,
  );

  function confirm() {
    const input = { name: name.trim(), permissions };
    if (!role) return createRole(input);
    return kind === "delete" ? deleteRole(role, replacementId || null) : updateRole(role.id, input);
  }

  const isOwnerRole = role?.id === ownerRoleId;

  return (
    <AccountDialog
      noun="role"
      kind={kind}
      canConfirm={!busy}
      onConfirm={confirm}
      onClose={onClose}
      onSending={setSending}
    >
      {kind === "delete" ? (
        <>
          <p>
            Delete <strong>{name}</strong>?
          </p>
          {purpose.subject.assignedUserCount > 0 && (
            <SelectField
              label="Replacement role"
              options={[{ value: "", label: "Choose a replacement role" }, ...roleOptions(otherRoles)]}
              disabled={sending}
              value={replacementId}
              onChange={setReplacementId}
            />
          )}
        </>
      ) : (
        <>
          <TextField
            label="Role name"
            hint={isOwnerRole && "The Owner role name is fixed."}
            disabled={isOwnerRole}
            readOnly={sending}
            value={name}
            onChange={setName}
          />
          <fieldset className="permission-grid" aria-label="Permissions">
            {grantablePermissions.map(({ key, label }) => (
              <Checkbox
                key={key}
                label={label}
                disabled={sending}
                checked={grants(permissions, key)}
                onChange={(granted) => setPermissions({ ...permissions, [key]: granted })}
              />
            ))}
          </fieldset>
        </>
      )}
    </AccountDialog>
  );
}
