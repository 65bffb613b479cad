import { timestamp } from "../core/clock";
import type { Hub } from "../core/hub";
import { ApiError, type Caller, findById, requirePermission } from "../core/router";
import type {
  BootstrapOwnerStatusResponse,
  CreateOperatorInput,
  CreateUserInput,
  OperatorListResponse,
  OperatorMutationResponse,
  UpdateOperatorInput,
  UpdateUserInput,
  UserAccount,
  UserListResponse,
  UserMutationResponse,
} from "../records";
import { type Directory, ownerRoleId, type User } from "./directory";
import { requireStrongPassword, type Sessions } from "./sessions";

const asOperator = ({ user, reauthRequired }: UserMutationResponse): OperatorMutationResponse => ({
  operator: user,
  reauthRequired,
});

/** The user accounts, the operator interface (the same accounts, owners only) and the bootstrap owner. */
export class Users {
  /** While `required`, no other owner can be removed or disabled until one has been chosen. */
  bootstrapOwner = { required: false, hostLocalRecoveryAllowed: false, userId: null as string | null };

  constructor(
    private readonly hub: Hub,
    private readonly directory: Directory,
    private readonly sessions: Sessions,
  ) {
    const { router } = hub;
    const mayUpdate = ["users.edit", "users.enable", "users.disable"] as const;
    router.add("GET /api/users", "users.view", (): UserListResponse => ({ items: this.accounts() }));
    router.add<CreateUserInput>("POST /api/users", "users.create", ({ user, body }) => this.create(user, body));
    router.add<UpdateUserInput>("PATCH /api/users/:id", [...mayUpdate], ({ user, id, body }) =>
      this.update(user, id, body),
    );
    router.add("DELETE /api/users/:id", "users.edit", ({ user, id }) => this.delete(user, id));

    router.add("GET /api/operators", "users.view", (): OperatorListResponse => ({ items: this.owners() }));
    router.add<CreateOperatorInput>("POST /api/operators", "users.create", ({ user, body }) =>
      asOperator(this.create(user, { ...body, roleId: ownerRoleId })),
    );
    router.add<UpdateOperatorInput>("PATCH /api/operators/:id", "users.edit", ({ user, id, body }) =>
      asOperator(this.update(user, this.findOwner(id).id, { ...body, roleId: ownerRoleId })),
    );
    router.add("DELETE /api/operators/:id", "users.edit", ({ user, id }) => this.delete(user, this.findOwner(id).id));

    router.add("GET /api/auth/bootstrap-owner/status", "users.view", ({ user }) => this.bootstrapStatus(user));
    for (const way of ["resolve", "recover"]) {
      router.add<{ userId: string }>(`POST /api/auth/bootstrap-owner/${way}`, "users.edit", ({ user, body }) => {
        const { id, username } = this.findOwner(body.userId);
        this.bootstrapOwner.userId = id;
        hub.audit({ actor: user, action: `bootstrap_owner.${way}`, summary: `Made ${username} the bootstrap owner.` });
        return this.bootstrapStatus(user);
      });
    }
  }

  private account(user: User): UserAccount {
    const { password: _, ...shown } = user;
    return { ...shown, roleName: this.directory.roleOf(user).name, activeSessionCount: this.sessions.countOf(user) };
  }

  private accounts(): UserAccount[] {
    return this.directory.users.map((user) => this.account(user));
  }

  private owners(): UserAccount[] {
    return this.accounts().filter((user) => user.roleId === ownerRoleId);
  }

  private findOwner(id: string): UserAccount {
    return findById(this.owners(), id, "operator_not_found");
  }

  private bootstrapStatus(caller: Caller): BootstrapOwnerStatusResponse {
    const { required, hostLocalRecoveryAllowed, userId } = this.bootstrapOwner;
    const candidates = this.owners().filter((owner) => owner.isEnabled);
    const open = required && userId === null;
    return {
      required,
      resolved: !open,
      mayResolve: caller.can("users.edit"),
      hostLocalRecoveryAllowed,
      bootstrapOwnerUserId: userId,
      bootstrapOwner: candidates.find((owner) => owner.id === userId) ?? null,
      enabledOwnerCount: candidates.length,
      message: open ? "Choose which owner account is the bootstrap owner." : null,
      blockedActions: open ? ["disable owner accounts", "delete owner accounts"] : null,
      candidates,
    };
  }

  private create(actor: Caller, { username, password, roleId }: CreateUserInput): UserMutationResponse {
    this.checkDetails({ username, roleId }, "invalid_operator_create");
    requireStrongPassword(password, "invalid_operator_create");
    const user = this.directory.addUser({ username, password, roleId });
    this.hub.audit({ actor, action: "user.created", target: user.id, summary: `Created the user ${username}.` });
    return { user: this.account(user), reauthRequired: null };
  }

  private update(actor: Caller, id: string, input: UpdateUserInput): UserMutationResponse {
    const { username, newPassword, roleId, isEnabled } = input;
    const user = findById(this.directory.users, id, "operator_not_found");
    const edited = username !== user.username || roleId !== user.roleId || Boolean(newPassword);
    if (edited) requirePermission(actor, "users.edit");
    if (isEnabled !== user.isEnabled) requirePermission(actor, isEnabled ? "users.enable" : "users.disable");
    this.checkDetails({ id, username, roleId }, "invalid_operator_update");
    if (newPassword) requireStrongPassword(newPassword, "invalid_operator_update");
    if (id === actor.id && !isEnabled) throw new ApiError(409, "operator_self_disable_blocked", "this is your account");
    if (!isEnabled || roleId !== ownerRoleId) this.checkOwnerMayGo(user);

    Object.assign(user, {
      username,
      roleId,
      isEnabled,
      password: newPassword || user.password,
      updatedAt: timestamp(),
    });
    if (edited || !isEnabled) this.sessions.revoke(user);
    this.hub.audit({ actor, action: "user.updated", target: id, summary: `Updated the user ${username}.` });
    return { user: this.account(user), reauthRequired: edited && id === actor.id };
  }

  private delete(actor: Caller, id: string): void {
    const user = findById(this.directory.users, id, "operator_not_found");
    if (id === actor.id) throw new ApiError(409, "operator_self_delete_blocked", "this is your account");
    this.checkOwnerMayGo(user);
    this.directory.users = this.directory.users.filter((other) => other !== user);
    this.hub.audit({ actor, action: "user.deleted", target: id, summary: `Deleted the user ${user.username}.` });
  }

  private checkDetails({ id, username, roleId }: Pick<User, "username" | "roleId"> & { id?: string }, code: string) {
    if (!username.trim()) throw new ApiError(400, code, "a username is required");
    if (this.directory.users.some((user) => user.id !== id && user.username.toLowerCase() === username.toLowerCase())) {
      throw new ApiError(409, "operator_username_taken", "the username is taken");
    }
    this.directory.roleOf({ roleId });
  }

  private checkOwnerMayGo(user: User): void {
    if (user.roleId !== ownerRoleId || !user.isEnabled) return;
    if (!this.owners().some((owner) => owner.isEnabled && owner.id !== user.id)) {
      throw new ApiError(409, "operator_last_owner_required", "this is the last enabled owner");
    }
    if (this.bootstrapOwner.required && this.bootstrapOwner.userId === null) {
      throw new ApiError(409, "bootstrap_owner_unresolved", "choose the bootstrap owner first");
    }
  }
}
