export { AuditEntry, AuditFact } from "./audit/AuditEntry";
export {
  appendAuditPage,
  auditActorLabel,
  isAuditEventForPlayer,
  prependAuditEvent,
  readAuditEvent,
} from "./audit/entries";
export { applyAuditCreated, markAuditGap } from "./audit/store";
export { logTools } from "./logs/actions";
export { applyLogTailChunk } from "./logs/store";
export { auditPage, consolePage, logsPage, setAuditPlayerOpener } from "./pages";
export { applyConsoleOutput, applyConsoleStateChanged } from "./queue/liveEvents";
export { consoleTools, markConsoleGap } from "./queue/store";
