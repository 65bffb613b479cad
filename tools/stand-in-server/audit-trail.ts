import { timestamp } from "./core/clock";
import type { AuditEntry, Hub } from "./core/hub";
import { pageOf } from "./core/paging";
import type { AuditEventRecord, AuditListResponse } from "./records";

export class AuditTrail {
  /** Newest first. */
  entries: AuditEventRecord[] = [];
  pageSize = 25;

  constructor(private readonly hub: Hub) {
    hub.router.add("GET /api/audit", "audit.view", ({ query }): AuditListResponse => {
      const playerId = query.get("playerId");
      const entries = this.entries.filter(
        (entry) => playerId === null || [entry.relatedPlayer?.playerId, entry.target].includes(playerId),
      );
      return pageOf(entries, (entry) => entry.id, query, this.pageSize);
    });
  }

  add({ actor, ...entry }: AuditEntry, occurredAt = timestamp()): AuditEventRecord {
    const event = {
      id: this.hub.newId("audit"),
      occurredAt,
      actorType: actor ? "owner_user" : "system",
      actorLabel: actor?.username ?? "system",
      target: null,
      relatedPlayer: null,
      detail: null,
      ...entry,
    };
    this.entries.unshift(event);
    this.hub.emit({ type: "audit.created", event });
    return event;
  }
}
