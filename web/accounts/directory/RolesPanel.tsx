import { Shield, ShieldPlus } from "lucide-react";
import type { RoleRecord } from "../../bridge";
import { Button, formatTimestamp, grantedCount, Panel, Pill, usePermission } from "../../shell";
import { useAccountDialog } from "./AccountDialog";
import { DirectoryList } from "./DirectoryEntry";
import { RoleDialog } from "./RoleDialog";
import { ownerRoleId, useSortedRoles } from "./store";
import { useReopenedDialog } from "./typedDialog";

export function RolesPanel() {
  const roles = useSortedRoles();
  const mayEdit = usePermission("roles.edit");
  const dialog = useAccountDialog<RoleRecord>();
  useReopenedDialog("role", roles, dialog.open);

  return (
    <Panel
      title="Roles"
      subtitle="Assign reusable permission bundles instead of cloning owner accounts."
      actions={
        <Button icon={ShieldPlus} accent="success" disabled={!mayEdit} onClick={() => dialog.open({ kind: "create" })}>
          Add role
        </Button>
      }
    >
      <DirectoryList
        noun="role"
        icon={Shield}
        empty="No roles are loaded yet."
        entries={roles.map((role) => ({
          id: role.id,
          name: role.name,
          caption: role.id,
          badges: (
            <>
              {role.isBuiltIn && <Pill tone="info">Built-in</Pill>}
              <Pill>{role.assignedUserCount} assigned</Pill>
            </>
          ),
          facts: {
            Permissions: grantedCount(role.permissions),
            Created: formatTimestamp(role.createdAt),
            Updated: formatTimestamp(role.updatedAt),
            "Role ID": role.id,
          },
          onEdit: mayEdit && (() => dialog.open({ kind: "edit", subject: role })),
          onDelete: mayEdit && role.id !== ownerRoleId && (() => dialog.open({ kind: "delete", subject: role })),
        }))}
      />
      {dialog.purpose && <RoleDialog purpose={dialog.purpose} onClose={dialog.close} />}
    </Panel>
  );
}
