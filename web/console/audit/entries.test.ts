import { expect, test } from "vitest";
import type { AuditEventRecord } from "../../bridge";
import {
  appendAuditPage,
  auditActorLabel,
  filterAuditEvents,
  heldAuditLimit,
  isAuditEventForPlayer,
  placeGaps,
  prependAuditEvent,
  readAuditEvent,
} from "./entries";

const relatedPlayer = { playerId: "p-1", latestDisplayName: "alice", latestPlatformId: "steam_42" };
const kick = readAuditEvent({ id: "kick", actorType: "owner_user", actorLabel: "Mira", relatedPlayer, detail: "Spam" });
const unban = readAuditEvent({ id: "unban", actorType: "paired_client", actorLabel: "relay", target: "p-1" });
const backup = readAuditEvent({ id: "backup", actorType: "timer", action: "backup.created", summary: "Made a copy." });

test.each([
  ["  ", false, ["kick", "unban", "backup"]],
  [" ALICE ", false, ["kick"]],
  ["steam_4", false, ["kick"]],
  ["mira", false, ["kick"]],
  ["spam", false, ["kick"]],
  [".created", false, ["backup"]],
  ["a copy", false, ["backup"]],
  ["p-1", false, ["kick", "unban"]],
  ["p-1", true, ["kick"]],
  ["", true, ["kick"]],
  // Only the actor's label adds these words.
  ["system", false, []],
  ["operator user", false, []],
])("the filter %j, linked only: %s", (filterText, linkedOnly, ids) => {
  expect(filterAuditEvents([kick, unban, backup], filterText, linkedOnly).map(({ id }) => id)).toEqual(ids);
});

test("an actor is named by its kind", () => {
  expect([kick, unban, backup].map(auditActorLabel)).toEqual([
    "Operator user: Mira",
    "Internal auth transport: relay",
    "System",
  ]);
});

test("an entry concerns the player that it is linked to or aimed at", () => {
  expect([kick, unban, backup].map((event) => isAuditEventForPlayer(event, "p-1"))).toEqual([true, true, false]);
});

test("live entries keep the newest ones held, and the cursor only while none is dropped", () => {
  const entry = (id: number, summary = `Entry ${id}`) => readAuditEvent({ id: `${id}`, summary });
  /** "1000" (the newest) to "1". */
  const full = Array.from({ length: heldAuditLimit }, (_, index) => entry(heldAuditLimit - index));
  const prepend = (events: AuditEventRecord[], event: AuditEventRecord) => {
    const held = prependAuditEvent({ events, cursor: "next" }, event);
    return [held.events.length, held.events[0]?.summary, held.events.at(-1)?.id, held.cursor, held.trimmed];
  };

  expect(prepend(full, entry(500, "Corrected"))).toEqual([1000, "Corrected", "1", "next", false]);
  expect(prepend(full, entry(1001))).toEqual([1000, "Entry 1001", "2", null, true]);
  // Pages loaded by hand may hold more. A live entry brings them down to the limit.
  expect(prepend([...full, entry(0), entry(-1)], entry(1000))).toEqual([1000, "Entry 1000", "1", null, true]);
});

test("a page is held whole, unless it alone is longer than the limit", () => {
  const entries = (from: number, count: number) =>
    Array.from({ length: count }, (_, index) => readAuditEvent({ id: `${from + index}` }));
  const append = (held: number, page: number, repeated = 0) => {
    const added = appendAuditPage(entries(0, held), { items: entries(held - repeated, page), nextCursor: "next" });
    return [added.events.length, added.events.at(-1)?.id, added.cursor, added.trimmed];
  };

  expect(append(0, heldAuditLimit)).toEqual([1000, "999", "next", false]);
  // Pages asked for one by one may go past it. The entry that one page repeats is held once.
  expect(append(heldAuditLimit, 6, 1)).toEqual([1005, "1004", "next", false]);
  expect(append(0, heldAuditLimit + 1)).toEqual([1000, "999", null, true]);
  expect(append(900, 5000)).toEqual([1000, "999", null, true]);
});

test("the gaps of outages stand newest first above the entry that was newest, or lower down when a filter hides it", () => {
  const [c, b, a] = ["c", "b", "a"].map((id) => readAuditEvent({ id }));
  const events = [c, b, a] as AuditEventRecord[];
  // In the order of the outages: the first came before any entry was held.
  const gaps = [null, "a", "a", "b"].map((after, from) => ({ after, from, to: from + 0.5 }));
  const starts = (shown: AuditEventRecord[]) => {
    const { above, last } = placeGaps(events, shown, gaps);
    return [...shown.map(({ id }) => above(id).map(({ from }) => from)), last.map(({ from }) => from)];
  };
  expect(starts(events)).toEqual([[], [3], [2, 1], [0]]);
  expect(starts([c, a] as AuditEventRecord[])).toEqual([[], [3, 2, 1], [0]]);
  expect(starts([c] as AuditEventRecord[])).toEqual([[], [3, 2, 1, 0]]);
});
