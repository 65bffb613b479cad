import { changePasswordPage, usersAndRolesPage } from "../accounts";
import { backupsPage } from "../backups";
import { auditPage, consolePage, logsPage } from "../console";
import { eventScreenChunks } from "../events";
import { playersPage } from "../players";
import { gameServerSettingsPage, installWorkflow, managedServerSettingsPage } from "../provisioning";
import { dashboardPage } from "../runtime";
import { schedulesPage } from "../schedules";
import type { RouteKey } from "../shell";

/** The pages whose code is a chunk of its own. */
export const pageChunks = {
  "change-password": changePasswordPage,
  operators: usersAndRolesPage,
  dashboard: dashboardPage,
  ...eventScreenChunks,
  players: playersPage,
  backups: backupsPage,
  schedules: schedulesPage,
  install: installWorkflow,
  settings: gameServerSettingsPage,
  "server-settings": managedServerSettingsPage,
  console: consolePage,
  logs: logsPage,
  audit: auditPage,
} satisfies Partial<Record<RouteKey, unknown>>;
