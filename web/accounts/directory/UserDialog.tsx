import { useState } from "react";
import type { UserAccount } from "../../bridge";
import { Checkbox, SelectField, TextField, useBusy, usePermission } from "../../shell";
import { AccountDialog, type DialogPurpose } from "./AccountDialog";
import { createUser, deleteUser, updateUser } from "./actions";
import { roleOptions, useSortedRoles } from "./store";
import { useTypedDialog } from "./typedDialog";

export function useUserRights() {
  const create = usePermission("users.create");
  const edit = usePermission("users.edit");
  const enable = usePermission("users.enable");
  const disable = usePermission("users.disable");
  return { create, edit, enable, disable, change: edit || enable || disable };
}

export function UserDialog({ purpose, onClose }: { purpose: DialogPurpose<UserAccount>; onClose: () => void }) {
  const { kind } = purpose;
  const user = kind === "create" ? null : purpose.subject;
  const roles = useSortedRoles();
  const may = useUserRights();
  const busy = useBusy("rbac-user-save", "rbac-user-delete");
  const [sending, setSending] = useState(false);
  const [opened] = useState(() => ({
    username: user?.username ?? "",
    password: "",
    roleId: user?.roleId ?? roles[0]?.id ?? "",
    isEnabled: user?.isEnabled ?? true,
  }));
  const typed = { ...opened, ...purpose.typed } as typeof opened;
  const [username, setUsername] = useState(typed.username);
  const [password, setPassword] = useState(typed.password);
  const [roleId, setRoleId] = useState(typed.roleId);
  const [isEnabled, setEnabled] = useState(typed.isEnabled);
  useTypedDialog(
    kind === "delete"
      ? null
      : {
          noun: "user",
          kind,
          subjectId: user?.id ?? null,
          name: user ? `the user “${user.username}”` : "the new user",
        },
    { username, password, roleId, isEnabled },
    opened,
  );

  function confirm() {
    if (!user) return createUser({ username: username.trim(), password, roleId });
    if (kind === "delete") return deleteUser(user);
    return updateUser(user.id, { username: username.trim(), newPassword: password || null, roleId, isEnabled });
  }

  const permitted = { create: may.create, edit: may.change, delete: may.edit }[kind];
  const locked = user ? !may.edit : !may.create;

  return (
    <AccountDialog
      noun="user"
      kind={kind}
      canConfirm={permitted && !busy}
      onConfirm={confirm}
      onClose={onClose}
      onSending={setSending}
    >
      {kind === "delete" ? (
        <p>
          Delete <strong>{username}</strong> from this server?
        </p>
      ) : (
        <>
          <TextField
            label="Username"
            autoComplete="off"
            disabled={locked}
            readOnly={sending}
            value={username}
            onChange={setUsername}
          />
          <TextField
            label={user ? "New password" : "Password"}
            type="password"
            autoComplete="new-password"
            placeholder={user ? "Leave blank to keep the current password" : "At least 10 characters"}
            disabled={locked}
            readOnly={sending}
            value={password}
            onChange={setPassword}
          />
          <SelectField
            label="Role"
            options={roleOptions(roles)}
            disabled={locked || roles.length === 0 || sending}
            value={roleId}
            onChange={setRoleId}
          />
          <Checkbox
            label="Enabled"
            disabled={!user || !(isEnabled ? may.disable : may.enable) || sending}
            checked={isEnabled}
            onChange={setEnabled}
          />
        </>
      )}
    </AccountDialog>
  );
}
