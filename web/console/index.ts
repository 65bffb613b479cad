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
