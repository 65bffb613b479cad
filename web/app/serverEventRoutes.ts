import { reloadBackupsQuietly } from "../backups";
import { isObject } from "../bridge";
import {
  applyAuditCreated,
  applyConsoleOutput,
  applyConsoleStateChanged,
  applyLogTailChunk,
  readAuditEvent,
} from "../console";
import { applyPlayerAuditCreated, applyPlayerHistoryUpdated } from "../players";
import { applyJobUpdated } from "../provisioning";
import {
  applyCapabilitiesChanged,
  applyPendingChangesChanged,
  applyPlayersOnline,
  applyReadinessChanged,
  applyRuntimeStatusChanged,
} from "../runtime";
import { applyScheduledTaskChanged } from "../schedules";

/** Where each type of live event goes. One whose members are not as its row needs them is ignored. */
const routes: Record<string, (event: Record<string, unknown>) => void> = {
  "runtime.status_changed": ({ runtime }) => {
    if (isObject(runtime)) applyRuntimeStatusChanged(runtime);
  },
  "job.updated": ({ job }) => {
    if (!isObject(job)) return;
    applyJobUpdated(job);
    void reloadBackupsQuietly();
  },
  "server.readiness_changed": ({ readiness }) => {
    if (!isObject(readiness)) return;
    applyReadinessChanged(readiness);
    void reloadBackupsQuietly();
  },
  "server.capabilities_changed": ({ capabilities }) => {
    if (!isObject(capabilities)) return;
    applyCapabilitiesChanged(capabilities);
    void reloadBackupsQuietly();
  },
  "server.pending_changes_changed": ({ pendingChanges }) => {
    if (isObject(pendingChanges)) applyPendingChangesChanged(pendingChanges);
  },
  "players.updated": ({ playersOnline }) => {
    if (typeof playersOnline === "number") applyPlayersOnline(playersOnline);
  },
  "logs.tail_chunk": ({ logId, content }) => {
    if (typeof logId === "string" && typeof content === "string") applyLogTailChunk(logId, content);
  },
  "console.state_changed": ({ state }) => {
    if (isObject(state)) applyConsoleStateChanged(state);
  },
  "console.output": ({ line }) => {
    if (isObject(line)) applyConsoleOutput(line);
  },
  "players.history_updated": ({ player }) => {
    if (isObject(player)) applyPlayerHistoryUpdated(player);
  },
  "audit.created": ({ event }) => {
    if (!isObject(event)) return;
    const entry = readAuditEvent(event);
    applyAuditCreated(entry);
    applyPlayerAuditCreated(entry);
  },
  "scheduler.task_changed": applyScheduledTaskChanged,
};

export function applyServerEvent(event: unknown) {
  if (isObject(event) && typeof event.type === "string" && Object.hasOwn(routes, event.type))
    routes[event.type]?.(event);
}
