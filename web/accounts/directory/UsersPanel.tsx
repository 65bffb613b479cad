import { UserPlus, Users } from "lucide-react";
import type { UserAccount } from "../../bridge";
import { Button, formatTimestamp, Panel, Pill, useCurrentUser } from "../../shell";
import { useAccountDialog } from "./AccountDialog";
import { DirectoryList } from "./DirectoryEntry";
import { useDirectory } from "./store";
import { useReopenedDialog } from "./typedDialog";
import { UserDialog, useUserRights } from "./UserDialog";

export function UsersPanel() {
  const users = useDirectory((state) => state.users);
  const hasRoles = useDirectory((state) => state.roles.length > 0);
  const currentUserId = useCurrentUser().id;
  const may = useUserRights();
  const dialog = useAccountDialog<UserAccount>();
  useReopenedDialog("user", users, dialog.open);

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
      <DirectoryList
        noun="user"
        icon={Users}
        empty="No users are loaded yet."
        entries={users.map((user) => ({
          id: user.id,
          name: user.username,
          caption: user.roleName,
          badges: (
            <>
              <Pill tone={user.isEnabled ? "success" : "warning"}>{user.isEnabled ? "Enabled" : "Disabled"}</Pill>
              {user.id === currentUserId && <Pill tone="info">Current session</Pill>}
            </>
          ),
          facts: {
            Role: user.roleName,
            "Active sessions": user.activeSessionCount,
            Created: formatTimestamp(user.createdAt),
            Updated: formatTimestamp(user.updatedAt),
          },
          onEdit: may.change && (() => dialog.open({ kind: "edit", subject: user })),
          onDelete: may.edit && user.id !== currentUserId && (() => dialog.open({ kind: "delete", subject: user })),
        }))}
      />
      {dialog.purpose && <UserDialog purpose={dialog.purpose} onClose={dialog.close} />}
    </Panel>
  );
}
