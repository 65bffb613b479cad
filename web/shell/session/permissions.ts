import { isObject } from "../../bridge";

/** The keys that the role editor offers, in its order, with their labels. */
export const grantablePermissions = [
  { key: "server.view", label: "View server status" },
  { key: "server.start", label: "Start the managed server" },
  { key: "server.stop", label: "Stop the managed server" },
  { key: "server.restart", label: "Restart the managed server" },
  { key: "server.save", label: "Request a world save" },
  { key: "install.run", label: "Run installs and SteamCMD" },
  { key: "install.update", label: "Run game updates" },
  { key: "config.view", label: "View managed configuration" },
  { key: "config.edit", label: "Edit managed configuration" },
  { key: "players.view", label: "View players and history" },
  { key: "players.view_sensitive", label: "View sensitive player details" },
  { key: "players.kick", label: "Kick players" },
  { key: "players.ban", label: "Ban players" },
  { key: "players.unban", label: "Unban players" },
  { key: "chat.view", label: "View chat-derived data" },
  { key: "chat.send", label: "Send announcements" },
  { key: "console.view", label: "View console output" },
  { key: "console.command", label: "Run console commands" },
  { key: "users.view", label: "View users" },
  { key: "users.create", label: "Create users" },
  { key: "users.edit", label: "Edit or delete users" },
  { key: "users.enable", label: "Enable users" },
  { key: "users.disable", label: "Disable users" },
  { key: "roles.view", label: "View roles" },
  { key: "roles.edit", label: "Create, edit, or delete roles" },
  { key: "events.view", label: "View events" },
  { key: "events.manage", label: "Manage event definitions" },
  { key: "events.develop", label: "Develop event scripting" },
  { key: "backups.view", label: "View backups" },
  { key: "backups.create", label: "Create backups" },
  { key: "backups.manage", label: "Edit backup settings" },
  { key: "backups.delete", label: "Delete backups" },
  { key: "audit.view", label: "View audit history" },
  { key: "logs.view", label: "View managed logs" },
] as const;

export type PermissionKey =
  (typeof grantablePermissions)[number]["key"] | "scheduler.view" | "scheduler.manage" | "discord.view";

// A permission set is the server's own JSON, and only `true` grants: a 1, a "yes" or a "false" grants nothing. Anything
// that is not an object grants nothing either.
const isGrant = (value: unknown) => value === true;

export const grants = (permissions: unknown, key: PermissionKey) => isObject(permissions) && isGrant(permissions[key]);

/** How many keys of a set grant, whether the role editor offers them or not. */
export const grantedCount = (permissions: unknown) =>
  isObject(permissions) ? Object.values(permissions).filter(isGrant).length : 0;
