import { defaultedList, nullable, type Shape } from "./shape";

const ConsoleJobSummary = {
  jobId: "text",
  command: "text",
  state: "text",
  summary: "text",
  submittedBy: "text",
  queuedAt: "text",
  startedAt: nullable("text"),
  updatedAt: "text",
  completedAt: nullable("text"),
  latestMessage: "text",
  errorMessage: nullable("text"),
} satisfies Shape;

const ConsoleLine = { id: "text", timestamp: "text", source: "text", text: "text" } satisfies Shape;

export const ConsoleStateResponse = {
  currentJob: nullable(ConsoleJobSummary),
  queuedJobs: defaultedList(ConsoleJobSummary),
  recentLines: defaultedList(ConsoleLine),
} satisfies Shape;

export const ConsoleCommandResponse = { submitted: "flag", job: ConsoleJobSummary } satisfies Shape;

const LogListItem = {
  logId: "text",
  label: "text",
  pathHint: "text",
  isActive: "flag",
  lastModifiedAt: nullable("text"),
  sizeBytes: nullable("size"),
} satisfies Shape;

export const LogListResponse = { items: defaultedList(LogListItem) } satisfies Shape;

export const LogReadResponse = {
  logId: "text",
  content: "text",
  truncated: "flag",
  nextCursor: nullable("text"),
} satisfies Shape;

const AuditRelatedPlayer = {
  playerId: "text",
  latestDisplayName: "text",
  latestPlatformId: nullable("text"),
  lastKnownOnline: "flag",
} satisfies Shape;

const AuditEventRecord = {
  id: "text",
  occurredAt: "text",
  actorType: "text",
  actorLabel: "text",
  action: "text",
  target: nullable("text"),
  relatedPlayer: nullable(AuditRelatedPlayer),
  summary: "text",
  detail: nullable("text"),
} satisfies Shape;

export const AuditListResponse = {
  items: defaultedList(AuditEventRecord),
  nextCursor: nullable("text"),
} satisfies Shape;

const PlayerRosterActions = { canKick: "flag", canBan: "flag", canUnban: "flag" } satisfies Shape;

const PlayerRosterRow = {
  playerId: "text",
  historyPlayerId: nullable("text"),
  displayName: "text",
  rowKind: "text",
  freshness: "text",
  isOnline: "flag",
  isBanned: "flag",
  hasHistoryDetail: "flag",
  latestPlatformId: nullable("text"),
  latestIp: nullable("text"),
  level: nullable("integer"),
  ping: nullable("float"),
  locationX: nullable("float"),
  locationY: nullable("float"),
  firstSeenAt: nullable("text"),
  lastSeenAt: nullable("text"),
  lastKnownOnline: "flag",
  banSubjectId: nullable("text"),
  actions: PlayerRosterActions,
} satisfies Shape;

export const PlayerRosterListResponse = {
  items: defaultedList(PlayerRosterRow),
  liveDataStatus: "text",
  liveDataSummary: nullable("text"),
  refreshedAt: "text",
} satisfies Shape;

const PlayerHistorySummary = {
  playerId: "text",
  latestDisplayName: "text",
  latestPlatformId: nullable("text"),
  firstSeenAt: "text",
  lastSeenAt: "text",
  lastKnownOnline: "flag",
} satisfies Shape;

export const PlayerHistoryListResponse = {
  items: defaultedList(PlayerHistorySummary),
  nextCursor: nullable("text"),
} satisfies Shape;

const PriorNameRecord = { displayName: "text", observedAt: "text" } satisfies Shape;

const PlayerHistoryDetail = {
  playerId: "text",
  latestDisplayName: "text",
  latestPlatformId: nullable("text"),
  firstSeenAt: "text",
  lastSeenAt: "text",
  lastKnownOnline: "flag",
  priorNames: defaultedList(PriorNameRecord),
} satisfies Shape;

export const PlayerHistoryDetailResponse = { player: PlayerHistoryDetail } satisfies Shape;

const BackupCoverageEntry = {
  key: "text",
  label: "text",
  sourcePath: nullable("text"),
  status: "text",
  summary: "text",
} satisfies Shape;

const BackupCoverageSummary = {
  status: "text",
  summary: "text",
  entries: defaultedList(BackupCoverageEntry),
} satisfies Shape;

const BackupCopySummary = {
  copyId: "text",
  destinationFolder: "text",
  resolvedPath: "text",
  artifactPath: "text",
  available: "flag",
  sizeBytes: "integer",
  error: nullable("text"),
} satisfies Shape;

export const BackupRecordSummary = {
  backupId: "text",
  name: "text",
  kind: "text",
  status: "text",
  createdAt: "text",
  createdBy: "text",
  primaryArtifactPath: nullable("text"),
  totalSizeBytes: "integer",
  warningCount: "integer",
  warnings: defaultedList("text"),
  copyCount: "integer",
  availableCopyCount: "integer",
  copies: defaultedList(BackupCopySummary),
} satisfies Shape;

export const BackupListResponse = {
  coverage: BackupCoverageSummary,
  items: defaultedList(BackupRecordSummary),
  backupInProgress: "flag",
} satisfies Shape;

const BackupDestinationStatus = {
  destinationFolder: "text",
  resolvedPath: "text",
  status: "text",
  summary: "text",
  detail: nullable("text"),
} satisfies Shape;

export const BackupSettingsResponse = {
  enabled: "flag",
  destinationFolder: "text",
  destinationFolders: defaultedList("text"),
  intervalMinutes: "integer",
  deleteBackups: "flag",
  maxBackups: "integer",
  lastSuccessfulBackupAt: nullable("text"),
  backupInProgress: "flag",
  resolvedDestinationPath: nullable("text"),
  resolvedDestinations: defaultedList(BackupDestinationStatus),
} satisfies Shape;

const ScheduledTaskRecurrence = {
  type: "text",
  at: "text",
  daysOfWeek: defaultedList("integer"),
  dayOfMonth: nullable("integer"),
  cronExpression: nullable("text"),
  timezone: "text",
} satisfies Shape;

const ScheduledTask = {
  id: "text",
  name: "text",
  description: "text",
  script: "text",
  scriptVersion: "text",
  enabled: "flag",
  recurrence: ScheduledTaskRecurrence,
  nextRunAt: nullable("text"),
  lastRunAt: nullable("text"),
  lastRunResult: "text",
  createdAt: "text",
  updatedAt: "text",
} satisfies Shape;

export const ScheduledTaskListResponse = { tasks: defaultedList(ScheduledTask) } satisfies Shape;

export const ScheduledTaskMutationResponse = { task: ScheduledTask } satisfies Shape;
