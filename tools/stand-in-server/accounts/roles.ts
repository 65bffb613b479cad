import { timestamp } from "../core/clock";
import type { Hub } from "../core/hub";
import { ApiError, type Caller } from "../core/router";
import type { RoleListResponse, RoleMutationResponse, RoleRecord } from "../records";
import { type Directory, ownerRoleId, type Role } from "./directory";

type RoleInput = Pick<Role, "name" | "permissions">;

/** The endpoints for the directory's roles. */
export class Roles {
  constructor(
    private readonly hub: Hub,
    private readonly directory: Directory,
  ) {
    const { router } = hub;
    router.add("GET /api/roles", "roles.view", (): RoleListResponse => {
      return { items: directory.roles.map((role) => this.record(role)) };
    });
    router.add<RoleInput>("POST /api/roles", "roles.edit", ({ user, body }) => this.create(user, body));
    router.add<RoleInput>("PUT /api/roles/:id", "roles.edit", ({ user, id, body }) => this.update(user, id, body));
    router.add("DELETE /api/roles/:id", "roles.edit", ({ user, id, query }) =>
      this.delete(user, id, query.get("replacementRoleId")),
    );
  }

  private holders(roleId: string) {
    return this.directory.users.filter((user) => user.roleId === roleId);
  }

  private record(role: Role): RoleRecord {
    return { ...role, assignedUserCount: this.holders(role.id).length };
  }

  private checkName(name: string, id?: string): void {
    if (!name.trim()) throw new ApiError(400, "invalid_role", "a role name is required");
    if (this.directory.roles.some((role) => role.id !== id && role.name.toLowerCase() === name.toLowerCase())) {
      throw new ApiError(409, "role_name_taken", "that role name is already in use");
    }
  }

  private create(actor: Caller, { name, permissions }: RoleInput): RoleMutationResponse {
    this.checkName(name);
    const role = this.directory.addRole({ name, permissions });
    this.hub.audit({ actor, action: "role.created", target: role.id, summary: `Created the role ${name}.` });
    return { role: this.record(role) };
  }

  private update(actor: Caller, roleId: string, { name, permissions }: RoleInput): RoleMutationResponse {
    const role = this.directory.roleOf({ roleId });
    this.checkName(name, roleId);
    Object.assign(role, { name, permissions, updatedAt: timestamp() });
    this.hub.audit({ actor, action: "role.updated", target: roleId, summary: `Updated the role ${name}.` });
    return { role: this.record(role) };
  }

  private delete(actor: Caller, roleId: string, replacementId: string | null): void {
    const role = this.directory.roleOf({ roleId });
    if (roleId === ownerRoleId) throw new ApiError(409, "role_built_in", "the Owner role cannot be deleted");
    for (const user of this.holders(roleId)) {
      if (replacementId === null || replacementId === roleId) {
        throw new ApiError(409, "role_in_use", "choose a replacement role for the users of this role");
      }
      user.roleId = this.directory.roleOf({ roleId: replacementId }).id;
    }
    this.directory.roles = this.directory.roles.filter((other) => other !== role);
    this.hub.audit({ actor, action: "role.deleted", target: roleId, summary: `Deleted the role ${role.name}.` });
  }
}
