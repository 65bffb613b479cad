import { UserPlus, Users } from "lucide-react";
import type { UserAccount } from "../../bridge";
import { Button, EmptyState, formatTimestamp, Panel, Pill, useCurrentUser } from "../../shell";
import { useAccountDialog } from "./AccountDialog";
import { DirectoryEntry } from "./DirectoryEntry";
import { useDirectory } from "./store";
import { UserDialog, useUserRights } from "./UserDialog";

export function UsersPanel() {
  const users = useDirectory((state) => state.users);
  const hasRoles = useDirectory((state) => state.roles.length > 0);
  const currentUserId = useCurrentUser().id;
  const may = useUserRights();
  const dialog = useAccountDialog<UserAccount>();

  return (
    <Panel
      title="Users"
      subtitle="Manage the actual accounts that can sign in to this server."
      actions={
        <Button
          icon={UserPlus}
          accent="success"
          disabled={!may.create || !hasRoles}
          onClick={() => dialog.open({ kind: "create" })}
        >
          Add user
        </Button>
      }
    >
      {users.length === 0 ? (
        <EmptyState icon={Users}>No users are loaded yet.</EmptyState>
      ) : (
        <ul className="record-list">
          {users.map((user) => (
            <DirectoryEntry
              key={user.id}
              noun="user"
              name={user.username}
              caption={user.roleName}
              badges={
                <>
                  <Pill tone={user.isEnabled ? "success" : "warning"}>{user.isEnabled ? "Enabled" : "Disabled"}</Pill>
                  {user.id === currentUserId && <Pill tone="info">Current session</Pill>}
                </>
              }
              facts={{
                Role: user.roleName,
                "Active sessions": user.activeSessionCount,
                Created: formatTimestamp(user.createdAt),
                Updated: formatTimestamp(user.updatedAt),
              }}
              onEdit={may.change && (() => dialog.open({ kind: "edit", subject: user }))}
              onDelete={may.edit && user.id !== currentUserId && (() => dialog.open({ kind: "delete", subject: user }))}
            />
          ))}
        </ul>
      )}
      {dialog.purpose && <UserDialog purpose={dialog.purpose} onClose={dialog.close} />}
    </Panel>
  );
}
