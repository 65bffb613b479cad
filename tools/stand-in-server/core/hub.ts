import type { Clock } from "./clock";
import type { Caller, Router } from "./router";

export interface AuditEntry {
  /** Null when the server acted by itself. */
  actor: Caller | null;
  /** Dotted, such as "backup.created". */
  action: string;
  targetType?: string;
  targetId?: string;
  details?: Record<string, unknown>;
}

/** What a feature's module is given: it adds its routes in its constructor and keeps its state in public fields. */
export interface Hub {
  router: Router;
  clock: Clock;
  /** Sends a live event to every connected client. */
  emit(event: { type: string } & Record<string, unknown>): void;
  /** Adds to the audit trail, which announces the entry as a live event. */
  audit(entry: AuditEntry): void;
  /** "backup-1", "backup-2", and so on. */
  newId(kind: string): string;
}
