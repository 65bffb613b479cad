import * as accounts from "./accounts-answers";
import * as operations from "./operations-answers";
import * as server from "./server-answers";
import type { Shape } from "./shape";

/** One call of a command, the request that it must cause, and the answer that it reads. */
export interface Exchange {
  command: string;
  /** The arguments beside `profile` and `accessToken`. */
  args?: Record<string, unknown>;
  /** Method, target and, where there is one, the exact body, with a blank between them. */
  request: string;
  /** "json" is handed on as it is. Without a shape the command only acts, and resolves with null. */
  answer?: Shape;
  /** The command resolves with this member of the answer instead of all of it. */
  unwraps?: string;
  /** The request carries no access token. */
  anonymous?: true;
}

const setup = {
  installMode: "attach_existing",
  managedPaths: { installRoot: "D:\\Pal", steamCmdRoot: "", logPath: null, unknown: 1 },
  attachDraft: { installRoot: "D:\\Old" },
};
const setupBody =
  '{"attachDraft":{"installRoot":"D:\\\\Old"},"installDraft":null,"installMode":"attach_existing","managedPaths":' +
  '{"backupPath":null,"executablePath":null,"installRoot":"D:\\\\Pal","logPath":null,"savePath":null,' +
  '"settingsPath":null,"steamCmdRoot":""}}';

const task = { name: "Nightly", recurrence: { type: "daily", at: "03:00" }, extra: [1.5, null] };
const taskBody = '{"extra":[1.5,null],"name":"Nightly","recurrence":{"at":"03:00","type":"daily"}}';

// biome-ignore format: a table reads best with one row to a line or two.
export const exchanges: Exchange[] = [
  { command: "get_setup_status", request: "GET /api/setup/status", answer: accounts.SetupStatusResponse,
    anonymous: true },
  { command: "initialize_owner", args: { token: "once", username: " ada ", password: 'p"ä\n' }, anonymous: true,
    request: 'POST /api/setup/initialize {"password":"p\\"ä\\n","token":"once","username":" ada "}' },
  { command: "login_owner", args: { username: " ada ", password: "pw" }, anonymous: true,
    request: 'POST /api/auth/login {"password":"pw","username":" ada "}', answer: accounts.LoginResponse },
  { command: "restore_owner_session", anonymous: true,
    request: 'POST /api/auth/refresh {"refreshToken":"saved"}', answer: accounts.LoginResponse },
  { command: "logout_owner", request: 'POST /api/auth/logout {"refreshToken":"saved"}', anonymous: true },
  { command: "change_owner_password", args: { currentPassword: "old", newPassword: "new" },
    request: 'POST /api/auth/change-password {"currentPassword":"old","newPassword":"new"}' },

  { command: "get_bootstrap_owner_status",
    request: "GET /api/auth/bootstrap-owner/status", answer: accounts.BootstrapOwnerStatusResponse },
  { command: "resolve_bootstrap_owner", args: { userId: " u1" },
    request: 'POST /api/auth/bootstrap-owner/resolve {"userId":" u1"}', answer: accounts.BootstrapOwnerStatusResponse },
  { command: "recover_bootstrap_owner", args: { userId: "" },
    request: 'POST /api/auth/bootstrap-owner/recover {"userId":""}', answer: accounts.BootstrapOwnerStatusResponse },

  { command: "list_users", request: "GET /api/users", answer: accounts.UserListResponse },
  { command: "create_user", args: { input: { username: "bo", password: "pw", roleId: "r1", unknown: 1 } },
    request: 'POST /api/users {"password":"pw","roleId":"r1","username":"bo"}', answer: accounts.UserMutationResponse },
  { command: "update_user", args: { userId: "id-1", input: { username: "bo", roleId: "r1", isEnabled: false } },
    request: 'PATCH /api/users/id-1 {"isEnabled":false,"newPassword":null,"roleId":"r1","username":"bo"}',
    answer: accounts.UserMutationResponse },
  { command: "delete_user", args: { userId: "id-1" }, request: "DELETE /api/users/id-1", answer: "json" },

  { command: "list_roles", request: "GET /api/roles", answer: accounts.RoleListResponse },
  { command: "create_role", args: { input: { name: "Mod", permissions: { "users.view": true, "audit.view": false } } },
    request: 'POST /api/roles {"id":null,"name":"Mod","permissions":{"audit.view":false,"users.view":true}}',
    answer: accounts.RoleMutationResponse },
  { command: "update_role", args: { roleId: "id-1", input: { permissions: null, name: " Mod" } },
    request: 'PUT /api/roles/id-1 {"name":" Mod","permissions":null}', answer: accounts.RoleMutationResponse },
  { command: "delete_role", args: { roleId: "id-1", replacementRoleId: "r2" },
    request: "DELETE /api/roles/id-1?replacementRoleId=r2", answer: "json" },

  { command: "list_operators", request: "GET /api/operators", answer: accounts.OperatorListResponse },
  { command: "create_operator", args: { input: { username: "bo", password: "pw", roleId: "dropped" } },
    request: 'POST /api/operators {"password":"pw","username":"bo"}', answer: accounts.OperatorMutationResponse },
  { command: "update_operator", args: { userId: "id-1", input: { username: "bo", newPassword: "", isEnabled: true } },
    request: 'PATCH /api/operators/id-1 {"isEnabled":true,"newPassword":"","username":"bo"}',
    answer: accounts.OperatorMutationResponse },
  { command: "delete_operator", args: { userId: "id-1" }, request: "DELETE /api/operators/id-1", answer: "json" },

  { command: "get_server_status", request: "GET /api/server/status", answer: server.ServerStatusResponse },
  { command: "get_server_snapshot", request: "GET /api/server/snapshot", answer: server.ServerSnapshotResponse },
  { command: "start_managed_runtime",
    request: "POST /api/server/runtime/start {}", answer: server.ServerSnapshotResponse },
  { command: "stop_managed_runtime", args: { request: { warningSeconds: 30, message: "Bye", force: false } },
    request: 'POST /api/server/runtime/stop {"force":false,"message":"Bye","warningSeconds":30}',
    answer: server.ServerSnapshotResponse },
  { command: "restart_managed_runtime",
    request: "POST /api/server/runtime/restart {}", answer: server.ServerSnapshotResponse },
  { command: "save_world", request: "POST /api/server/save {}" },
  { command: "send_server_announcement", args: { message: " Hi " },
    request: 'POST /api/server/announce {"message":" Hi "}' },

  { command: "get_install_status", request: "GET /api/server/install-status", answer: server.InstallStatusResponse },
  { command: "run_managed_install", request: "POST /api/server/install {}", answer: server.InstallStatusResponse },
  { command: "run_managed_update", request: "POST /api/server/update {}", answer: server.InstallStatusResponse },
  { command: "run_managed_steamcmd", request: "POST /api/server/steamcmd {}", answer: server.InstallStatusResponse },
  { command: "run_managed_ue4ss", request: "POST /api/server/ue4ss {}", answer: server.InstallStatusResponse },
  { command: "save_managed_server_setup", args: { input: setup },
    request: `POST /api/server/managed-setup ${setupBody}`, answer: server.ServerSnapshotResponse },
  { command: "validate_existing_server", args: { input: setup },
    request: `POST /api/server/validate-existing ${setupBody}`, answer: server.AttachValidationResponse },
  { command: "get_managed_settings",
    request: "GET /api/server/settings", answer: server.ServerSettingsDocumentResponse },
  { command: "save_managed_settings",
    args: { input: {
      palworld: { baseRevision: "p1", values: { ServerName: "Isle", ExpRate: 1.5, DayTimeSpeedRate: 1 } },
      managedServer: { baseRevision: "m1", values: null } } },
    request: 'POST /api/server/settings {"managedServer":{"baseRevision":"m1","values":null},"palworld":' +
      '{"baseRevision":"p1","values":{"DayTimeSpeedRate":1,"ExpRate":1.5,"ServerName":"Isle"}}}',
    answer: server.ServerSettingsDocumentResponse },
  { command: "get_managed_startup_args",
    request: "GET /api/server/startup-args", answer: server.ManagedStartupArgsDocumentResponse },
  { command: "save_managed_startup_args", args: { input: { baseRevision: "a1", values: { publicLobby: true } } },
    request: 'POST /api/server/startup-args {"baseRevision":"a1","values":{"extraArguments":[],"publicLobby":true}}',
    answer: server.ManagedStartupArgsDocumentResponse },

  { command: "get_console_state", request: "GET /api/console/state", answer: operations.ConsoleStateResponse },
  { command: "submit_console_command", args: { command: " Info " },
    request: 'POST /api/console/command {"command":" Info "}', answer: operations.ConsoleCommandResponse },
  { command: "list_managed_logs", request: "GET /api/logs", answer: operations.LogListResponse },
  { command: "read_managed_log", args: { logId: "id-1", cursor: "4096" },
    request: "GET /api/logs/id-1?cursor=4096", answer: operations.LogReadResponse },
  { command: "list_audit_events", args: { playerId: "steam_123", cursor: "c1" },
    request: "GET /api/audit?cursor=c1&playerId=steam_123", answer: operations.AuditListResponse },

  { command: "list_live_players", request: "GET /api/players", answer: operations.PlayerRosterListResponse },
  { command: "kick_live_player", args: { playerId: "id-1", reason: "" },
    request: 'POST /api/players/id-1/kick {"reason":""}' },
  { command: "ban_player", args: { playerId: "id-1", reason: "Griefing" },
    request: 'POST /api/players/id-1/ban {"reason":"Griefing"}' },
  { command: "unban_player", args: { playerId: "id-1" }, request: "POST /api/players/id-1/unban {}" },
  { command: "list_player_history", args: { cursor: "c1" },
    request: "GET /api/players/history?cursor=c1", answer: operations.PlayerHistoryListResponse },
  { command: "get_player_history_detail", args: { playerId: "id-1" },
    request: "GET /api/players/history/id-1", answer: operations.PlayerHistoryDetailResponse },

  { command: "list_backups", request: "GET /api/backups", answer: operations.BackupListResponse },
  { command: "create_backup", request: "POST /api/backups {}", answer: operations.BackupRecordSummary },
  { command: "delete_backup", args: { backupId: "id-1" }, request: "DELETE /api/backups/id-1", answer: "json" },
  { command: "get_backup_settings", request: "GET /api/backups/settings", answer: operations.BackupSettingsResponse },
  { command: "save_backup_settings",
    args: { input: { enabled: true, destinationFolder: "E:", intervalMinutes: 0, deleteBackups: false, maxBackups: -1,
      lastSuccessfulBackupAt: "dropped" } },
    request: 'PATCH /api/backups/settings {"deleteBackups":false,"destinationFolder":"E:","destinationFolders":[],' +
      '"enabled":true,"intervalMinutes":0,"maxBackups":-1}',
    answer: operations.BackupSettingsResponse },

  { command: "list_scheduled_tasks",
    request: "GET /api/scheduler/tasks", answer: operations.ScheduledTaskListResponse },
  { command: "create_scheduled_task", args: { request: task }, unwraps: "task",
    request: `POST /api/scheduler/tasks ${taskBody}`, answer: operations.ScheduledTaskMutationResponse },
  { command: "update_scheduled_task", args: { taskId: "id-1", request: task }, unwraps: "task",
    request: `PUT /api/scheduler/tasks/id-1 ${taskBody}`, answer: operations.ScheduledTaskMutationResponse },
  { command: "delete_scheduled_task", args: { taskId: "id-1" }, request: "DELETE /api/scheduler/tasks/id-1" },
  { command: "run_scheduled_task_now", args: { taskId: "id-1" }, unwraps: "task",
    request: "POST /api/scheduler/tasks/id-1/run {}", answer: operations.ScheduledTaskMutationResponse },
];
