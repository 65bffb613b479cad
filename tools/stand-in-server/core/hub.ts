import type { AuditRelatedPlayer, ServerSnapshotResponse } from "../records";
import type { Clock } from "./clock";
import type { Caller, Router } from "./router";

/** Null when the server acts by itself. */
export type Actor = Pick<Caller, "username"> | null;

export interface AuditEntry {
  actor: Actor;
  /** Dotted, such as "backup.created". */
  action: string;
  summary: string;
  target?: string;
  detail?: string;
  relatedPlayer?: AuditRelatedPlayer;
}

/** What a feature's module is given: it adds its routes in its constructor and keeps its state in public fields. */
export interface Hub {
  router: Router;
  clock: Clock;
  /** Sends a live event to every connected client. */
  emit(event: { type: string } & Record<string, unknown>): void;
  /** Adds to the audit trail, which announces the entry as a live event. */
  audit(entry: AuditEntry): void;
  snapshot(): ServerSnapshotResponse;
  /** Sends a live event for each part of the snapshot that has changed since the last call. */
  publishChanges(): void;
  /** "backup-1", "backup-2", and so on. */
  newId(kind: string): string;
}
