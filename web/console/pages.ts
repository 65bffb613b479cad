import { pageChunk } from "../shell";

export const auditPage = pageChunk(async () => (await import("./audit/AuditPage")).AuditPage);
export const logsPage = pageChunk(async () => (await import("./logs/LogsPage")).LogsPage);
export const consolePage = pageChunk(async () => (await import("./queue/ConsolePage")).ConsolePage);
