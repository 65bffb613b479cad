export const allPermissions = [
  "server.view",
  "server.start",
  "server.stop",
  "server.restart",
  "server.save",
  "install.run",
  "install.update",
  "config.view",
  "config.edit",
  "players.view",
  "players.view_sensitive",
  "players.kick",
  "players.ban",
  "players.unban",
  "chat.view",
  "chat.send",
  "console.view",
  "console.command",
  "users.view",
  "users.create",
  "users.edit",
  "users.enable",
  "users.disable",
  "roles.view",
  "roles.edit",
  "events.view",
  "events.manage",
  "events.develop",
  "backups.view",
  "backups.create",
  "backups.manage",
  "backups.delete",
  "audit.view",
  "logs.view",
  "scheduler.view",
  "scheduler.manage",
  "discord.view",
] as const;

export type Permission = (typeof allPermissions)[number];
/** A role may be given values other than booleans, so that a client can be tried on them: only `true` grants. */
export type PermissionSet = Record<string, unknown>;

export function permissionSet(granted: readonly Permission[]): PermissionSet {
  return Object.fromEntries(granted.map((permission) => [permission, true]));
}

export function allPermissionsExcept(...withheld: Permission[]): Permission[] {
  return allPermissions.filter((permission) => !withheld.includes(permission));
}
