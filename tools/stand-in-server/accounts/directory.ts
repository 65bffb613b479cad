import { randomInt } from "node:crypto";
import { timestamp } from "../core/clock";
import type { Hub } from "../core/hub";
import { findById } from "../core/router";
import { allPermissions, type Permission, type PermissionSet, permissionSet } from "./permissions";

export const ownerRoleId = "owner";

export interface Role {
  id: string;
  name: string;
  permissions: PermissionSet;
  createdAt: string;
  updatedAt: string;
  isBuiltIn: boolean;
}

export interface User {
  id: string;
  username: string;
  password: string;
  roleId: string;
  isEnabled: boolean;
  createdAt: string;
  updatedAt: string;
}

/** Short enough to type from the terminal, and different on every start. */
export function newPassword(): string {
  return `tarn-${randomInt(100_000, 1_000_000)}`;
}

/** The accounts and their roles. */
export class Directory {
  users: User[] = [];
  roles: Role[] = [];

  constructor(private readonly hub: Hub) {
    this.addRole({ id: ownerRoleId, name: "Owner", permissions: permissionSet(allPermissions), isBuiltIn: true });
  }

  addRole(fields: Pick<Role, "name" | "permissions"> & Partial<Role>): Role {
    const now = timestamp();
    const role = {
      id: fields.id ?? this.hub.newId("role"),
      createdAt: now,
      updatedAt: now,
      isBuiltIn: false,
      ...fields,
    };
    this.roles.push(role);
    return role;
  }

  /** An enabled owner with a random password, unless the fields say otherwise. */
  addUser(fields: Pick<User, "username"> & Partial<User>): User {
    const now = timestamp();
    const defaults = { password: newPassword(), roleId: ownerRoleId, isEnabled: true, createdAt: now, updatedAt: now };
    const user = { id: this.hub.newId("user"), ...defaults, ...fields };
    this.users.push(user);
    return user;
  }

  /** An account in a role of its own that grants exactly these permissions. */
  addUserWith(permissions: readonly Permission[], username = this.hub.newId("operator")): User {
    const role = this.addRole({ name: `Role of ${username}`, permissions: permissionSet(permissions) });
    return this.addUser({ username, roleId: role.id });
  }

  roleOf(user: Pick<User, "roleId">): Role {
    return findById(this.roles, user.roleId, "role_not_found");
  }
}
