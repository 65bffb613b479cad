// Written by `npm run generate` from the native declarations. Do not edit.

export interface ApiRequestError {
  kind: string;
  message: string;
  status: number | null;
  code: string | null;
  details: unknown;
  presentedFingerprint: string | null;
  expectedFingerprint: string | null;
}

export interface ApiRequestPayload {
  method: string;
  path: string;
  headers?: Record<string, string> | null;
  body?: unknown;
  timeoutMs?: number | null;
}

export interface ApiRequestResponse {
  status: number;
  bodyText: string;
  json: unknown;
}

export interface ApiRequestResult {
  ok: boolean;
  response: ApiRequestResponse | null;
  error: ApiRequestError | null;
}

export interface AttachFinding {
  severity: string;
  code: string;
  message: string;
}

export interface AttachValidationResponse {
  installRoot: string;
  validationStatus: string;
  findings: AttachFinding[];
  proposedChanges: ProposedManagedChange[];
  readinessAfterAdoption: ReadinessSnapshot;
}

export interface AuditEventRecord {
  id: string;
  occurredAt: string;
  actorType: string;
  actorLabel: string;
  action: string;
  target: string | null;
  relatedPlayer: AuditRelatedPlayer | null;
  summary: string;
  detail: string | null;
}

export interface AuditListResponse {
  items: AuditEventRecord[];
  nextCursor: string | null;
}

export interface AuditRelatedPlayer {
  playerId: string;
  latestDisplayName: string;
  latestPlatformId: string | null;
  lastKnownOnline: boolean;
}

export interface BackupCopySummary {
  copyId: string;
  destinationFolder: string;
  resolvedPath: string;
  artifactPath: string;
  available: boolean;
  sizeBytes: number;
  error: string | null;
}

export interface BackupCoverageEntry {
  key: string;
  label: string;
  sourcePath: string | null;
  status: string;
  summary: string;
}

export interface BackupCoverageSummary {
  status: string;
  summary: string;
  entries: BackupCoverageEntry[];
}

export interface BackupDestinationStatus {
  destinationFolder: string;
  resolvedPath: string;
  status: string;
  summary: string;
  detail: string | null;
}

export interface BackupListResponse {
  coverage: BackupCoverageSummary;
  items: BackupRecordSummary[];
  backupInProgress: boolean;
}

export interface BackupRecordSummary {
  backupId: string;
  name: string;
  kind: string;
  status: string;
  createdAt: string;
  createdBy: string;
  primaryArtifactPath: string | null;
  totalSizeBytes: number;
  warningCount: number;
  warnings: string[];
  copyCount: number;
  availableCopyCount: number;
  copies: BackupCopySummary[];
}

export interface BackupSettingsResponse {
  enabled: boolean;
  destinationFolder: string;
  destinationFolders: string[];
  intervalMinutes: number;
  deleteBackups: boolean;
  maxBackups: number;
  lastSuccessfulBackupAt: string | null;
  backupInProgress: boolean;
  resolvedDestinationPath: string | null;
  resolvedDestinations: BackupDestinationStatus[];
}

export interface BackupSettingsUpdateInput {
  enabled: boolean;
  destinationFolder: string;
  destinationFolders?: string[];
  intervalMinutes: number;
  deleteBackups: boolean;
  maxBackups: number;
}

export interface BootstrapOwnerStatusResponse {
  required: boolean;
  resolved: boolean;
  mayResolve: boolean;
  hostLocalRecoveryAllowed: boolean;
  bootstrapOwnerUserId: string | null;
  bootstrapOwner: UserAccount | null;
  enabledOwnerCount: number;
  message: string | null;
  blockedActions: string[] | null;
  candidates: UserAccount[];
}

export interface CapabilitySnapshot {
  processControl: CapabilityState;
  restApi: CapabilityState;
  settingsFile: CapabilityState;
  managedLogs: CapabilityState;
  saveFiles: CapabilityState;
  backupAccess: CapabilityState;
  rcon: CapabilityState;
}

export interface CapabilityState {
  status: string;
  summary: string;
  detail: string | null;
}

export interface ClientSettings {
  rememberLastSelectedProfile: boolean;
  autoRestoreSession: boolean;
  autoAcceptFirstUseTrust: boolean;
  autoOpenActiveLog: boolean;
  navigationTabDisplay: string;
  eventStatusFilter: string;
  eventCategoryFilter: string;
  eventListViewStyle: string;
  eventEditorLayout: string;
  eventsListPanelWidth: number;
}

export interface ConnectionProbeResult {
  health: HealthResponse;
  setupStatus: SetupStatusResponse;
  presentedFingerprint: string;
  savedFingerprint: string | null;
  trustState: string;
}

export interface ConnectionProfile {
  id: string;
  label: string;
  baseUrl: string;
  pinnedServerIdentity: string | null;
}

export interface ConsoleCommandResponse {
  submitted: boolean;
  job: ConsoleJobSummary;
}

export interface ConsoleJobSummary {
  jobId: string;
  command: string;
  state: string;
  summary: string;
  submittedBy: string;
  queuedAt: string;
  startedAt: string | null;
  updatedAt: string;
  completedAt: string | null;
  latestMessage: string;
  errorMessage: string | null;
}

export interface ConsoleLine {
  id: string;
  timestamp: string;
  source: string;
  text: string;
}

export interface ConsoleStateResponse {
  currentJob: ConsoleJobSummary | null;
  queuedJobs: ConsoleJobSummary[];
  recentLines: ConsoleLine[];
}

export interface CreateOperatorInput {
  username: string;
  password: string;
}

export interface CreateRoleInput {
  id?: string | null;
  name: string;
  permissions: unknown;
}

export interface CreateUserInput {
  username: string;
  password: string;
  roleId: string;
}

export interface DashboardSnapshot {
  uptimeSeconds: number | null;
  playersOnline: number;
  maxPlayers: number | null;
  fps: number | null;
  frameTimeMs: number | null;
}

export interface EventStreamStatus {
  state: string;
  detail: string | null;
  reconnecting: boolean;
  reconnectAttempt: number | null;
}

export interface ExistingInstallDraft {
  installRoot: string;
}

export interface HealthResponse {
  name: string;
  version: string;
  transport: string;
  serverId: string;
  certificateFingerprint: string;
  listenAddress: string;
  configRoot: string;
}

export interface InstallDraft {
  channel: string;
}

export interface InstallStatusResponse {
  currentJob: JobSummary | null;
  lastJob: JobSummary | null;
}

export interface JobOutputLine {
  id: string;
  timestamp: string | null;
  stream: string;
  text: string;
}

export interface JobSummary {
  jobId: string;
  kind: string;
  state: string;
  phase: string;
  startedAt: string | null;
  updatedAt: string | null;
  completedAt: string | null;
  progressPercent: number | null;
  summary: string;
  latestMessage: string | null;
  rawOutput: JobOutputLine[] | null;
  errorMessage: string | null;
  managedUe4ssApplied: boolean | null;
  managedUe4ssTag: string | null;
  managedUe4ssAsset: string | null;
  managedUe4ssSource: string | null;
}

export interface LogListItem {
  logId: string;
  label: string;
  pathHint: string;
  isActive: boolean;
  lastModifiedAt: string | null;
  sizeBytes: number | null;
}

export interface LogListResponse {
  items: LogListItem[];
}

export interface LogReadResponse {
  logId: string;
  content: string;
  truncated: boolean;
  nextCursor: string | null;
}

export interface LoginResponse {
  accessToken: string;
  accessTokenExpiresAt: string;
  refreshToken: string;
  refreshTokenExpiresAt: string;
  user: unknown;
  permissions: unknown;
  notKeptReason?: string | null;
}

export interface ManagedPathConfigDraft {
  installRoot: string;
  steamCmdRoot: string | null;
  executablePath: string | null;
  settingsPath: string | null;
  savePath: string | null;
  logPath: string | null;
  backupPath: string | null;
}

export interface ManagedPathStatus {
  installRootExists: boolean;
  steamCmdRootExists: boolean;
  steamCmdExecutableExists: boolean;
}

export interface ManagedServerSettingsDocumentResponse {
  revision: string;
  values: unknown;
}

export interface ManagedServerSettingsUpdateInput {
  baseRevision: string;
  values: unknown;
}

export interface ManagedServerSetupInput {
  installMode: string;
  managedPaths: ManagedPathConfigDraft;
  installDraft?: InstallDraft | null;
  attachDraft?: ExistingInstallDraft | null;
}

export interface ManagedSettingsDocumentResponse {
  revision: string;
  settingsPath: string;
  values: unknown;
}

export interface ManagedSettingsUpdateInput {
  baseRevision: string;
  values: unknown;
}

export interface ManagedStartupArgsDocumentResponse {
  revision: string;
  executablePath: string;
  derivedPublicPort: number | null;
  values: ManagedStartupArgsValues;
  launchPreview: string[];
}

export interface ManagedStartupArgsUpdateInput {
  baseRevision: string;
  values: ManagedStartupArgsValues;
}

export interface ManagedStartupArgsValues {
  publicLobby: boolean;
  extraArguments: string[];
}

export interface ManagedUE4SSStatus {
  supportStatus: string;
  installState: string;
  summary: string;
  detail: string | null;
  targetRoot: string | null;
  lastKnownActionRecommendation: string | null;
  managedByTarn: boolean;
  managedSourceTag: string | null;
  managedAssetName: string | null;
  lastManagedAt: string | null;
}

export interface OperatorAccount {
  id: string;
  username: string;
  roleId: string;
  roleName: string;
  isEnabled: boolean;
  createdAt: string;
}

export interface OperatorListResponse {
  items: OperatorAccount[];
}

export interface OperatorMutationResponse {
  operator: OperatorAccount;
  reauthRequired: boolean | null;
}

export interface PendingChangeItem {
  area: string;
  summary: string;
}

export interface PendingChangeSummary {
  hasPendingChanges: boolean;
  requiresRestart: boolean;
  requiresStart: boolean;
  items: PendingChangeItem[];
}

export interface PlayerHistoryDetail {
  playerId: string;
  latestDisplayName: string;
  latestPlatformId: string | null;
  firstSeenAt: string;
  lastSeenAt: string;
  lastKnownOnline: boolean;
  priorNames: PriorNameRecord[];
}

export interface PlayerHistoryDetailResponse {
  player: PlayerHistoryDetail;
}

export interface PlayerHistoryListResponse {
  items: PlayerHistorySummary[];
  nextCursor: string | null;
}

export interface PlayerHistorySummary {
  playerId: string;
  latestDisplayName: string;
  latestPlatformId: string | null;
  firstSeenAt: string;
  lastSeenAt: string;
  lastKnownOnline: boolean;
}

export interface PlayerRosterActions {
  canKick: boolean;
  canBan: boolean;
  canUnban: boolean;
}

export interface PlayerRosterListResponse {
  items: PlayerRosterRow[];
  liveDataStatus: string;
  liveDataSummary: string | null;
  refreshedAt: string;
}

export interface PlayerRosterRow {
  playerId: string;
  historyPlayerId: string | null;
  displayName: string;
  rowKind: string;
  freshness: string;
  isOnline: boolean;
  isBanned: boolean;
  hasHistoryDetail: boolean;
  latestPlatformId: string | null;
  latestIp: string | null;
  level: number | null;
  ping: number | null;
  locationX: number | null;
  locationY: number | null;
  firstSeenAt: string | null;
  lastSeenAt: string | null;
  lastKnownOnline: boolean;
  banSubjectId: string | null;
  actions: PlayerRosterActions;
}

export interface PriorNameRecord {
  displayName: string;
  observedAt: string;
}

export interface ProposedManagedChange {
  area: string;
  summary: string;
  before: string | null;
  after: string | null;
}

export interface ReadinessCheck {
  key: string;
  status: string;
  summary: string;
  detail: string | null;
}

export interface ReadinessNextAction {
  kind: string;
  title: string;
  description: string;
  primaryActionLabel: string | null;
}

export interface ReadinessSnapshot {
  overall: string;
  checks: ReadinessCheck[];
  nextAction: ReadinessNextAction;
}

export interface RoleListResponse {
  items: RoleRecord[];
}

export interface RoleMutationResponse {
  role: RoleRecord;
}

export interface RoleRecord {
  id: string;
  name: string;
  permissions: unknown;
  createdAt: string;
  updatedAt: string;
  assignedUserCount: number;
  isBuiltIn: boolean;
}

export interface RuntimeSnapshot {
  status: string;
  pid: number | null;
  startedAt: string | null;
  lastExitAt: string | null;
  lastExitCode: number | null;
  pendingRestartRequired: boolean;
  pendingStartOnlyChanges: boolean;
}

export interface RuntimeStopRequest {
  warningSeconds?: number | null;
  message?: string | null;
  force?: boolean | null;
}

export interface ScheduledTask {
  id: string;
  name: string;
  description: string;
  script: string;
  scriptVersion: string;
  enabled: boolean;
  recurrence: ScheduledTaskRecurrence;
  nextRunAt: string | null;
  lastRunAt: string | null;
  lastRunResult: string;
  createdAt: string;
  updatedAt: string;
}

export interface ScheduledTaskListResponse {
  tasks: ScheduledTask[];
}

export interface ScheduledTaskRecurrence {
  type: string;
  at: string;
  daysOfWeek: number[];
  dayOfMonth: number | null;
  cronExpression: string | null;
  timezone: string;
}

export interface ServerSettingsDocumentResponse {
  palworld: ManagedSettingsDocumentResponse;
  managedServer: ManagedServerSettingsDocumentResponse;
}

export interface ServerSettingsUpdateInput {
  palworld: ManagedSettingsUpdateInput;
  managedServer: ManagedServerSettingsUpdateInput;
}

export interface ServerSnapshotResponse {
  server: ServerSummary;
  managedPaths: ManagedPathConfigDraft;
  managedPathStatus: ManagedPathStatus | null;
  ue4ss: ManagedUE4SSStatus;
  startupArgs: ManagedStartupArgsDocumentResponse;
  readiness: ReadinessSnapshot;
  capabilities: CapabilitySnapshot;
  runtime: RuntimeSnapshot;
  dashboard: DashboardSnapshot;
  pendingChanges: PendingChangeSummary;
}

export interface ServerStatusResponse {
  version: string;
  serverName: string;
  description: string;
  dashboard: DashboardSnapshot;
}

export interface ServerSummary {
  managedServerId: string;
  displayName: string;
  installMode: string;
  platformTarget: string;
}

export interface SetupStatusResponse {
  authState: string;
  message: string | null;
  readiness: unknown;
}

export interface UpdateOperatorInput {
  username: string;
  newPassword?: string | null;
  isEnabled: boolean;
}

export interface UpdateRoleInput {
  name: string;
  permissions: unknown;
}

export interface UpdateUserInput {
  username: string;
  newPassword?: string | null;
  roleId: string;
  isEnabled: boolean;
}

export interface UserAccount {
  id: string;
  username: string;
  roleId: string;
  roleName: string;
  isEnabled: boolean;
  createdAt: string;
  updatedAt: string;
  activeSessionCount: number;
}

export interface UserListResponse {
  items: UserAccount[];
}

export interface UserMutationResponse {
  user: UserAccount;
  reauthRequired: boolean | null;
}

export interface WebSocketProbeResult {
  firstMessage: string;
}
