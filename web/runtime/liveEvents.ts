import {
  type CapabilitySnapshot,
  type CapabilityState,
  type DashboardSnapshot,
  type PendingChangeSummary,
  type ReadinessSnapshot,
  type RuntimeSnapshot,
  read,
} from "../bridge";
import { isRuntimeActive } from "./status";
import { type KeepAliveState, type Runtime, type ServerSnapshot, useRuntimeStore } from "./store";

const { text, optionalText, optionalNumber, flag, list, record } = read;

const readRuntime = record<RuntimeSnapshot & KeepAliveState>({
  status: text,
  pid: optionalNumber,
  startedAt: optionalText,
  lastExitAt: optionalText,
  lastExitCode: optionalNumber,
  pendingRestartRequired: flag,
  pendingStartOnlyChanges: flag,
  keepAliveEnabled: flag,
  intentionalStopActive: flag,
  intentionalStopBy: optionalText,
  autoRestartSummary: optionalText,
});

const readReadiness = record<ReadinessSnapshot>({
  overall: text,
  checks: list(record({ key: text, status: text, summary: text, detail: optionalText })),
  nextAction: record({ kind: text, title: text, description: text, primaryActionLabel: optionalText }),
});

const readCapability = record<CapabilityState>({ status: text, summary: text, detail: optionalText });

const readCapabilities = record<CapabilitySnapshot>({
  processControl: readCapability,
  restApi: readCapability,
  settingsFile: readCapability,
  managedLogs: readCapability,
  saveFiles: readCapability,
  backupAccess: readCapability,
  rcon: readCapability,
});

const readPendingChanges = record<PendingChangeSummary>({
  hasPendingChanges: flag,
  requiresRestart: flag,
  requiresStart: flag,
  items: list(record({ area: text, summary: text })),
});

function changeSnapshot(change: (snapshot: ServerSnapshot) => Partial<ServerSnapshot>) {
  useRuntimeStore.setState(({ serverSnapshot }) => ({
    serverSnapshot: serverSnapshot && { ...serverSnapshot, ...change(serverSnapshot) },
  }));
}

function applyPendingChanges(runtime: Runtime, { requiresRestart, requiresStart }: PendingChangeSummary): Runtime {
  const pending = requiresRestart || requiresStart;
  const active = isRuntimeActive(runtime.status);
  return { ...runtime, pendingRestartRequired: pending && active, pendingStartOnlyChanges: pending && !active };
}

export function applyRuntimeStatusChanged(received: object) {
  const runtime = readRuntime(received);
  changeSnapshot(() => ({ runtime }));
  if (runtime.status === "stopped") useRuntimeStore.setState({ liveStatus: null });
}

export const applyReadinessChanged = (received: object) =>
  changeSnapshot(() => ({ readiness: readReadiness(received) }));

export const applyCapabilitiesChanged = (received: object) =>
  changeSnapshot(() => ({ capabilities: readCapabilities(received) }));

export function applyPendingChangesChanged(received: object) {
  const pendingChanges = readPendingChanges(received);
  changeSnapshot(({ runtime }) => ({ pendingChanges, runtime: applyPendingChanges(runtime, pendingChanges) }));
}

export function applyPlayersOnline(playersOnline: number) {
  const withCount = <Holder extends { dashboard: DashboardSnapshot }>(holder: Holder | null) =>
    holder && { ...holder, dashboard: { ...holder.dashboard, playersOnline } };
  useRuntimeStore.setState((state) => ({
    serverSnapshot: withCount(state.serverSnapshot),
    liveStatus: withCount(state.liveStatus),
  }));
}
