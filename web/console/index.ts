export { AuditEntry, AuditFact } from "./audit/AuditEntry";
export { AuditPage } from "./audit/AuditPage";
export {
  appendAuditEvents,
  auditActorLabel,
  isAuditEventForPlayer,
  prependAuditEvent,
  readAuditEvent,
} from "./audit/entries";
export { applyAuditCreated } from "./audit/store";
export { logTools } from "./logs/actions";
export { LogsPage } from "./logs/LogsPage";
export { applyLogTailChunk } from "./logs/store";
export { ConsolePage } from "./queue/ConsolePage";
export { applyConsoleOutput, applyConsoleStateChanged } from "./queue/liveEvents";
export { consoleTools } from "./queue/store";
