import { randomUUID } from "node:crypto";
import { days, minutes, timestamp } from "../core/clock";
import type { Hub } from "../core/hub";
import { ApiError, type Caller, findById } from "../core/router";
import type { LoginResponse } from "../records";
import type { Directory, User } from "./directory";

interface Grant {
  userId: string;
  expiresAt: string;
}

interface Credentials {
  username: string;
  password: string;
}

const refreshTokenLifetimeMs = 30 * days;

export function requireStrongPassword(password: string, code: string): void {
  if (password.length < 10) throw new ApiError(400, code, "passwords must be at least 10 characters long");
}

/** First-owner setup, sign-in and the tokens that follow from it. */
export class Sessions {
  /** Accepted only while there is no account, so it works once. */
  readonly setupToken = randomUUID();
  accessTokenLifetimeMs = 15 * minutes;
  /**
   * How long after the expiry that it announces an access token is still accepted. A request sent just before then may
   * arrive after it on a loaded machine, which is no fault of the client's.
   */
  accessTokenGraceMs = 0;
  /** How many requests came with an access token that was not accepted, an expired one among them. */
  refusedAccessTokens = 0;
  private readonly accessTokens = new Map<string, Grant>();
  private readonly refreshTokens = new Map<string, Grant>();

  constructor(
    private readonly hub: Hub,
    private readonly directory: Directory,
  ) {
    const { router } = hub;
    router.add<Credentials & { token: string }>("POST /api/setup/initialize", "public", ({ body }) => this.setUp(body));
    router.add<Credentials>("POST /api/auth/login", "public", ({ body }) => this.logIn(body));
    router.add<{ refreshToken: string }>("POST /api/auth/refresh", "public", ({ body }) => {
      const user = this.holder(this.refreshTokens.get(body.refreshToken));
      this.refreshTokens.delete(body.refreshToken);
      if (!user) throw new ApiError(401, "refresh_rejected", "the refresh token is not valid");
      return this.open(user);
    });
    router.add<{ refreshToken: string }>("POST /api/auth/logout", "public", ({ body }) => {
      this.refreshTokens.delete(body.refreshToken);
    });
    router.add<{ currentPassword: string; newPassword: string }>(
      "POST /api/auth/change-password",
      "signed-in",
      ({ body, user }) => this.changePassword(user, body.currentPassword, body.newPassword),
    );
  }

  get needsOwner(): boolean {
    return this.directory.users.length === 0;
  }

  /** Issues a pair of tokens, as a sign-in does. */
  open(user: User): LoginResponse {
    const access = { userId: user.id, expiresAt: timestamp(this.accessTokenLifetimeMs) };
    const refresh = { userId: user.id, expiresAt: timestamp(refreshTokenLifetimeMs) };
    const accessToken = `access-${randomUUID()}`;
    const refreshToken = `refresh-${randomUUID()}`;
    this.accessTokens.set(accessToken, access);
    this.refreshTokens.set(refreshToken, refresh);
    const role = this.directory.roleOf(user);
    return {
      accessToken,
      accessTokenExpiresAt: access.expiresAt,
      refreshToken,
      refreshTokenExpiresAt: refresh.expiresAt,
      user: { id: user.id, username: user.username, roleId: role.id, roleName: role.name },
      permissions: role.permissions,
    };
  }

  authenticate(authorization: string | undefined): Caller {
    const token = this.accessTokens.get(authorization?.match(/^Bearer (.+)$/)?.[1] ?? "");
    const user = this.holder(token, this.accessTokenGraceMs);
    if (!user) {
      this.refusedAccessTokens += 1;
      throw new ApiError(401, "session_invalid", "the session is not valid");
    }
    const { permissions } = this.directory.roleOf(user);
    return { id: user.id, username: user.username, can: (permission) => permissions[permission] === true };
  }

  countOf(user: User): number {
    return [...this.refreshTokens.values()].filter((grant) => grant.userId === user.id).length;
  }

  /** A saved session can still be restored afterwards. */
  expireAccessTokens(): void {
    this.accessTokens.clear();
  }

  /** Ends the sessions of one account, or of all, for good. */
  revoke(user?: User): void {
    for (const tokens of [this.accessTokens, this.refreshTokens]) {
      for (const [token, grant] of tokens) if (!user || grant.userId === user.id) tokens.delete(token);
    }
  }

  private holder(grant: Grant | undefined, graceMs = 0): User | undefined {
    if (!grant || grant.expiresAt <= timestamp(-graceMs)) return undefined;
    return this.directory.users.find((user) => user.id === grant.userId && user.isEnabled);
  }

  private setUp({ token, username, password }: Credentials & { token: string }): void {
    if (!this.needsOwner) throw new ApiError(409, "setup_complete", "the first owner account already exists");
    if (token !== this.setupToken) throw new ApiError(403, "setup_token_invalid", "the bootstrap token is not valid");
    requireStrongPassword(password, "invalid_setup");
    const owner = this.directory.addUser({ username: username.trim(), password });
    this.hub.audit({ actor: owner, action: "setup.initialized", summary: "Created the first owner account." });
  }

  private logIn({ username, password }: Credentials) {
    const user = this.directory.users.find((candidate) => candidate.username === username.trim());
    if (!user?.isEnabled || user.password !== password) {
      throw new ApiError(401, "invalid_credentials", "the username or password is incorrect");
    }
    this.hub.audit({ actor: user, action: "auth.login", summary: `${user.username} signed in.` });
    return this.open(user);
  }

  private changePassword(actor: Caller, current: string, password: string): void {
    const user = findById(this.directory.users, actor.id, "user_not_found");
    if (user.password !== current) throw new ApiError(400, "invalid_credentials", "the current password is incorrect");
    requireStrongPassword(password, "invalid_password");
    user.password = password;
    this.revoke(user);
    this.hub.audit({ actor, action: "auth.password_changed", summary: `${user.username} changed their password.` });
  }
}
