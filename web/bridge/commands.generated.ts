// Written by `npm run generate` from the native declarations. Do not edit.

import type {
  ApiRequestPayload,
  ApiRequestResult,
  AttachValidationResponse,
  AuditListResponse,
  BackupListResponse,
  BackupRecordSummary,
  BackupSettingsResponse,
  BackupSettingsUpdateInput,
  BootstrapOwnerStatusResponse,
  ClientSettings,
  ConnectionProbeResult,
  ConnectionProfile,
  ConsoleCommandResponse,
  ConsoleStateResponse,
  CreateOperatorInput,
  CreateRoleInput,
  CreateUserInput,
  InstallStatusResponse,
  LogListResponse,
  LogReadResponse,
  LoginResponse,
  ManagedServerSetupInput,
  ManagedStartupArgsDocumentResponse,
  ManagedStartupArgsUpdateInput,
  OperatorListResponse,
  OperatorMutationResponse,
  PlayerHistoryDetailResponse,
  PlayerHistoryListResponse,
  PlayerRosterListResponse,
  RoleListResponse,
  RoleMutationResponse,
  RuntimeStopRequest,
  ScheduledTask,
  ScheduledTaskListResponse,
  ServerSettingsDocumentResponse,
  ServerSettingsUpdateInput,
  ServerSnapshotResponse,
  ServerStatusResponse,
  SetupStatusResponse,
  UpdateOperatorInput,
  UpdateRoleInput,
  UpdateUserInput,
  UserListResponse,
  UserMutationResponse,
  WebSocketProbeResult,
} from "./records.generated";

export interface Commands {
  ban_player: (profile: ConnectionProfile, accessToken: string, playerId: string, reason: string) => Promise<null>;
  change_owner_password: (profile: ConnectionProfile, accessToken: string, currentPassword: string, newPassword: string) => Promise<null>;
  close_client: () => Promise<null>;
  create_backup: (profile: ConnectionProfile, accessToken: string) => Promise<BackupRecordSummary>;
  create_operator: (profile: ConnectionProfile, accessToken: string, input: CreateOperatorInput) => Promise<OperatorMutationResponse>;
  create_role: (profile: ConnectionProfile, accessToken: string, input: CreateRoleInput) => Promise<RoleMutationResponse>;
  create_scheduled_task: (profile: ConnectionProfile, accessToken: string, request: unknown) => Promise<ScheduledTask>;
  create_user: (profile: ConnectionProfile, accessToken: string, input: CreateUserInput) => Promise<UserMutationResponse>;
  delete_backup: (profile: ConnectionProfile, accessToken: string, backupId: string) => Promise<unknown>;
  delete_connection_profile: (profileId: string) => Promise<null>;
  delete_operator: (profile: ConnectionProfile, accessToken: string, userId: string) => Promise<unknown>;
  delete_role: (profile: ConnectionProfile, accessToken: string, roleId: string, replacementRoleId?: string | null) => Promise<unknown>;
  delete_scheduled_task: (profile: ConnectionProfile, accessToken: string, taskId: string) => Promise<null>;
  delete_user: (profile: ConnectionProfile, accessToken: string, userId: string) => Promise<unknown>;
  get_backup_settings: (profile: ConnectionProfile, accessToken: string) => Promise<BackupSettingsResponse>;
  get_bootstrap_owner_status: (profile: ConnectionProfile, accessToken: string) => Promise<BootstrapOwnerStatusResponse>;
  get_console_state: (profile: ConnectionProfile, accessToken: string) => Promise<ConsoleStateResponse>;
  get_install_status: (profile: ConnectionProfile, accessToken: string) => Promise<InstallStatusResponse>;
  get_managed_settings: (profile: ConnectionProfile, accessToken: string) => Promise<ServerSettingsDocumentResponse>;
  get_managed_startup_args: (profile: ConnectionProfile, accessToken: string) => Promise<ManagedStartupArgsDocumentResponse>;
  get_player_history_detail: (profile: ConnectionProfile, accessToken: string, playerId: string) => Promise<PlayerHistoryDetailResponse>;
  get_server_snapshot: (profile: ConnectionProfile, accessToken: string) => Promise<ServerSnapshotResponse>;
  get_server_status: (profile: ConnectionProfile, accessToken: string) => Promise<ServerStatusResponse>;
  get_setup_status: (profile: ConnectionProfile) => Promise<SetupStatusResponse>;
  initialize_owner: (profile: ConnectionProfile, token: string, username: string, password: string) => Promise<null>;
  kick_live_player: (profile: ConnectionProfile, accessToken: string, playerId: string, reason: string) => Promise<null>;
  list_audit_events: (profile: ConnectionProfile, accessToken: string, cursor?: string | null, playerId?: string | null) => Promise<AuditListResponse>;
  list_backups: (profile: ConnectionProfile, accessToken: string) => Promise<BackupListResponse>;
  list_connection_profiles: () => Promise<ConnectionProfile[]>;
  list_live_players: (profile: ConnectionProfile, accessToken: string) => Promise<PlayerRosterListResponse>;
  list_managed_logs: (profile: ConnectionProfile, accessToken: string) => Promise<LogListResponse>;
  list_operators: (profile: ConnectionProfile, accessToken: string) => Promise<OperatorListResponse>;
  list_player_history: (profile: ConnectionProfile, accessToken: string, cursor?: string | null) => Promise<PlayerHistoryListResponse>;
  list_roles: (profile: ConnectionProfile, accessToken: string) => Promise<RoleListResponse>;
  list_scheduled_tasks: (profile: ConnectionProfile, accessToken: string) => Promise<ScheduledTaskListResponse>;
  list_users: (profile: ConnectionProfile, accessToken: string) => Promise<UserListResponse>;
  load_client_settings: () => Promise<ClientSettings>;
  load_last_selected_profile_id: () => Promise<string | null>;
  login_owner: (profile: ConnectionProfile, username: string, password: string) => Promise<LoginResponse>;
  logout_owner: (profile: ConnectionProfile) => Promise<null>;
  open_external_url: (url: string) => Promise<null>;
  open_local_path: (path: string) => Promise<null>;
  probe_server: (profile: ConnectionProfile) => Promise<ConnectionProbeResult>;
  probe_websocket: (profile: ConnectionProfile, accessToken: string) => Promise<WebSocketProbeResult>;
  read_local_text_file: (path: string) => Promise<string>;
  read_managed_log: (profile: ConnectionProfile, accessToken: string, logId: string, cursor?: string | null) => Promise<LogReadResponse>;
  recover_bootstrap_owner: (profile: ConnectionProfile, accessToken: string, userId: string) => Promise<BootstrapOwnerStatusResponse>;
  resolve_bootstrap_owner: (profile: ConnectionProfile, accessToken: string, userId: string) => Promise<BootstrapOwnerStatusResponse>;
  restart_managed_runtime: (profile: ConnectionProfile, accessToken: string) => Promise<ServerSnapshotResponse>;
  restore_owner_session: (profile: ConnectionProfile) => Promise<LoginResponse | null>;
  run_managed_install: (profile: ConnectionProfile, accessToken: string) => Promise<InstallStatusResponse>;
  run_managed_steamcmd: (profile: ConnectionProfile, accessToken: string) => Promise<InstallStatusResponse>;
  run_managed_ue4ss: (profile: ConnectionProfile, accessToken: string) => Promise<InstallStatusResponse>;
  run_managed_update: (profile: ConnectionProfile, accessToken: string) => Promise<InstallStatusResponse>;
  run_scheduled_task_now: (profile: ConnectionProfile, accessToken: string, taskId: string) => Promise<ScheduledTask>;
  save_backup_settings: (profile: ConnectionProfile, accessToken: string, input: BackupSettingsUpdateInput) => Promise<BackupSettingsResponse>;
  save_client_settings: (settings: ClientSettings) => Promise<null>;
  save_connection_profile: (profile: ConnectionProfile) => Promise<null>;
  save_last_selected_profile_id: (profileId?: string | null) => Promise<null>;
  save_managed_server_setup: (profile: ConnectionProfile, accessToken: string, input: ManagedServerSetupInput) => Promise<ServerSnapshotResponse>;
  save_managed_settings: (profile: ConnectionProfile, accessToken: string, input: ServerSettingsUpdateInput) => Promise<ServerSettingsDocumentResponse>;
  save_managed_startup_args: (profile: ConnectionProfile, accessToken: string, input: ManagedStartupArgsUpdateInput) => Promise<ManagedStartupArgsDocumentResponse>;
  save_world: (profile: ConnectionProfile, accessToken: string) => Promise<null>;
  send_api_request: (profile: ConnectionProfile, accessToken: string, request: ApiRequestPayload) => Promise<ApiRequestResult>;
  send_server_announcement: (profile: ConnectionProfile, accessToken: string, message: string) => Promise<null>;
  start_event_stream: (profile: ConnectionProfile, accessToken: string) => Promise<null>;
  start_managed_runtime: (profile: ConnectionProfile, accessToken: string) => Promise<ServerSnapshotResponse>;
  stop_event_stream: () => Promise<null>;
  stop_managed_runtime: (profile: ConnectionProfile, accessToken: string, request?: RuntimeStopRequest | null) => Promise<ServerSnapshotResponse>;
  submit_console_command: (profile: ConnectionProfile, accessToken: string, command: string) => Promise<ConsoleCommandResponse>;
  unban_player: (profile: ConnectionProfile, accessToken: string, playerId: string) => Promise<null>;
  update_operator: (profile: ConnectionProfile, accessToken: string, userId: string, input: UpdateOperatorInput) => Promise<OperatorMutationResponse>;
  update_role: (profile: ConnectionProfile, accessToken: string, roleId: string, input: UpdateRoleInput) => Promise<RoleMutationResponse>;
  update_scheduled_task: (profile: ConnectionProfile, accessToken: string, taskId: string, request: unknown) => Promise<ScheduledTask>;
  update_user: (profile: ConnectionProfile, accessToken: string, userId: string, input: UpdateUserInput) => Promise<UserMutationResponse>;
  validate_existing_server: (profile: ConnectionProfile, accessToken: string, input: ManagedServerSetupInput) => Promise<AttachValidationResponse>;
  write_local_text_file: (path: string, text: string) => Promise<null>;
}

export const commandArguments = {
  ban_player: ["profile", "accessToken", "playerId", "reason"],
  change_owner_password: ["profile", "accessToken", "currentPassword", "newPassword"],
  close_client: [],
  create_backup: ["profile", "accessToken"],
  create_operator: ["profile", "accessToken", "input"],
  create_role: ["profile", "accessToken", "input"],
  create_scheduled_task: ["profile", "accessToken", "request"],
  create_user: ["profile", "accessToken", "input"],
  delete_backup: ["profile", "accessToken", "backupId"],
  delete_connection_profile: ["profileId"],
  delete_operator: ["profile", "accessToken", "userId"],
  delete_role: ["profile", "accessToken", "roleId", "replacementRoleId"],
  delete_scheduled_task: ["profile", "accessToken", "taskId"],
  delete_user: ["profile", "accessToken", "userId"],
  get_backup_settings: ["profile", "accessToken"],
  get_bootstrap_owner_status: ["profile", "accessToken"],
  get_console_state: ["profile", "accessToken"],
  get_install_status: ["profile", "accessToken"],
  get_managed_settings: ["profile", "accessToken"],
  get_managed_startup_args: ["profile", "accessToken"],
  get_player_history_detail: ["profile", "accessToken", "playerId"],
  get_server_snapshot: ["profile", "accessToken"],
  get_server_status: ["profile", "accessToken"],
  get_setup_status: ["profile"],
  initialize_owner: ["profile", "token", "username", "password"],
  kick_live_player: ["profile", "accessToken", "playerId", "reason"],
  list_audit_events: ["profile", "accessToken", "cursor", "playerId"],
  list_backups: ["profile", "accessToken"],
  list_connection_profiles: [],
  list_live_players: ["profile", "accessToken"],
  list_managed_logs: ["profile", "accessToken"],
  list_operators: ["profile", "accessToken"],
  list_player_history: ["profile", "accessToken", "cursor"],
  list_roles: ["profile", "accessToken"],
  list_scheduled_tasks: ["profile", "accessToken"],
  list_users: ["profile", "accessToken"],
  load_client_settings: [],
  load_last_selected_profile_id: [],
  login_owner: ["profile", "username", "password"],
  logout_owner: ["profile"],
  open_external_url: ["url"],
  open_local_path: ["path"],
  probe_server: ["profile"],
  probe_websocket: ["profile", "accessToken"],
  read_local_text_file: ["path"],
  read_managed_log: ["profile", "accessToken", "logId", "cursor"],
  recover_bootstrap_owner: ["profile", "accessToken", "userId"],
  resolve_bootstrap_owner: ["profile", "accessToken", "userId"],
  restart_managed_runtime: ["profile", "accessToken"],
  restore_owner_session: ["profile"],
  run_managed_install: ["profile", "accessToken"],
  run_managed_steamcmd: ["profile", "accessToken"],
  run_managed_ue4ss: ["profile", "accessToken"],
  run_managed_update: ["profile", "accessToken"],
  run_scheduled_task_now: ["profile", "accessToken", "taskId"],
  save_backup_settings: ["profile", "accessToken", "input"],
  save_client_settings: ["settings"],
  save_connection_profile: ["profile"],
  save_last_selected_profile_id: ["profileId"],
  save_managed_server_setup: ["profile", "accessToken", "input"],
  save_managed_settings: ["profile", "accessToken", "input"],
  save_managed_startup_args: ["profile", "accessToken", "input"],
  save_world: ["profile", "accessToken"],
  send_api_request: ["profile", "accessToken", "request"],
  send_server_announcement: ["profile", "accessToken", "message"],
  start_event_stream: ["profile", "accessToken"],
  start_managed_runtime: ["profile", "accessToken"],
  stop_event_stream: [],
  stop_managed_runtime: ["profile", "accessToken", "request"],
  submit_console_command: ["profile", "accessToken", "command"],
  unban_player: ["profile", "accessToken", "playerId"],
  update_operator: ["profile", "accessToken", "userId", "input"],
  update_role: ["profile", "accessToken", "roleId", "input"],
  update_scheduled_task: ["profile", "accessToken", "taskId", "request"],
  update_user: ["profile", "accessToken", "userId", "input"],
  validate_existing_server: ["profile", "accessToken", "input"],
  write_local_text_file: ["path", "text"],
} as const;
