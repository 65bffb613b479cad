import { defaultedList, nullable, type Shape } from "./shape";

const DashboardSnapshot = {
  uptimeSeconds: nullable("integer"),
  playersOnline: "integer",
  maxPlayers: nullable("integer"),
  fps: nullable("integer"),
  frameTimeMs: nullable("float"),
} satisfies Shape;

export const ServerStatusResponse = {
  version: "text",
  serverName: "text",
  description: "text",
  dashboard: DashboardSnapshot,
} satisfies Shape;

const ServerSummary = {
  managedServerId: "text",
  displayName: "text",
  installMode: "text",
  platformTarget: "text",
} satisfies Shape;

const ManagedPathConfigDraft = {
  installRoot: "text",
  steamCmdRoot: nullable("text"),
  executablePath: nullable("text"),
  settingsPath: nullable("text"),
  savePath: nullable("text"),
  logPath: nullable("text"),
  backupPath: nullable("text"),
} satisfies Shape;

const ManagedPathStatus = {
  installRootExists: "flag",
  steamCmdRootExists: "flag",
  steamCmdExecutableExists: "flag",
} satisfies Shape;

const ManagedUE4SSStatus = {
  supportStatus: "text",
  installState: "text",
  summary: "text",
  detail: nullable("text"),
  targetRoot: nullable("text"),
  lastKnownActionRecommendation: nullable("text"),
  managedByTarn: "flag",
  managedSourceTag: nullable("text"),
  managedAssetName: nullable("text"),
  lastManagedAt: nullable("text"),
} satisfies Shape;

const ManagedStartupArgsValues = { publicLobby: "flag", extraArguments: defaultedList("text") } satisfies Shape;

export const ManagedStartupArgsDocumentResponse = {
  revision: "text",
  executablePath: "text",
  derivedPublicPort: nullable("integer"),
  values: ManagedStartupArgsValues,
  launchPreview: defaultedList("text"),
} satisfies Shape;

const ReadinessCheck = { key: "text", status: "text", summary: "text", detail: nullable("text") } satisfies Shape;

const ReadinessNextAction = {
  kind: "text",
  title: "text",
  description: "text",
  primaryActionLabel: nullable("text"),
} satisfies Shape;

const ReadinessSnapshot = {
  overall: "text",
  checks: defaultedList(ReadinessCheck),
  nextAction: ReadinessNextAction,
} satisfies Shape;

const CapabilityState = { status: "text", summary: "text", detail: nullable("text") } satisfies Shape;

const CapabilitySnapshot = {
  processControl: CapabilityState,
  restApi: CapabilityState,
  settingsFile: CapabilityState,
  managedLogs: CapabilityState,
  saveFiles: CapabilityState,
  backupAccess: CapabilityState,
  rcon: CapabilityState,
} satisfies Shape;

const RuntimeSnapshot = {
  status: "text",
  pid: nullable("integer"),
  startedAt: nullable("text"),
  lastExitAt: nullable("text"),
  lastExitCode: nullable("integer"),
  pendingRestartRequired: "flag",
  pendingStartOnlyChanges: "flag",
} satisfies Shape;

const PendingChangeItem = { area: "text", summary: "text" } satisfies Shape;

const PendingChangeSummary = {
  hasPendingChanges: "flag",
  requiresRestart: "flag",
  requiresStart: "flag",
  items: defaultedList(PendingChangeItem),
} satisfies Shape;

export const ServerSnapshotResponse = {
  server: ServerSummary,
  managedPaths: ManagedPathConfigDraft,
  managedPathStatus: nullable(ManagedPathStatus),
  ue4ss: ManagedUE4SSStatus,
  startupArgs: ManagedStartupArgsDocumentResponse,
  readiness: ReadinessSnapshot,
  capabilities: CapabilitySnapshot,
  runtime: RuntimeSnapshot,
  dashboard: DashboardSnapshot,
  pendingChanges: PendingChangeSummary,
} satisfies Shape;

const JobOutputLine = { id: "text", timestamp: nullable("text"), stream: "text", text: "text" } satisfies Shape;

const JobSummary = {
  jobId: "text",
  kind: "text",
  state: "text",
  phase: "text",
  startedAt: nullable("text"),
  updatedAt: nullable("text"),
  completedAt: nullable("text"),
  progressPercent: nullable("integer"),
  summary: "text",
  latestMessage: nullable("text"),
  rawOutput: nullable([JobOutputLine]),
  errorMessage: nullable("text"),
  managedUe4ssApplied: nullable("flag"),
  managedUe4ssTag: nullable("text"),
  managedUe4ssAsset: nullable("text"),
  managedUe4ssSource: nullable("text"),
} satisfies Shape;

export const InstallStatusResponse = {
  currentJob: nullable(JobSummary),
  lastJob: nullable(JobSummary),
} satisfies Shape;

const AttachFinding = { severity: "text", code: "text", message: "text" } satisfies Shape;

const ProposedManagedChange = {
  area: "text",
  summary: "text",
  before: nullable("text"),
  after: nullable("text"),
} satisfies Shape;

export const AttachValidationResponse = {
  installRoot: "text",
  validationStatus: "text",
  findings: defaultedList(AttachFinding),
  proposedChanges: defaultedList(ProposedManagedChange),
  readinessAfterAdoption: ReadinessSnapshot,
} satisfies Shape;

const ManagedSettingsDocumentResponse = { revision: "text", settingsPath: "text", values: "json" } satisfies Shape;

const ManagedServerSettingsDocumentResponse = { revision: "text", values: "json" } satisfies Shape;

export const ServerSettingsDocumentResponse = {
  palworld: ManagedSettingsDocumentResponse,
  managedServer: ManagedServerSettingsDocumentResponse,
} satisfies Shape;
