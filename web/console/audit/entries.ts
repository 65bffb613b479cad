import { type AuditEventRecord, type AuditListResponse, type AuditRelatedPlayer, read } from "../../bridge";
import { omittedNote, startOf } from "../../shell";
import type { OutputGap } from "../output/gaps";

const { text, optionalText, flag, optional, record } = read;

const readEvent = record<AuditEventRecord>({
  id: text,
  occurredAt: text,
  actorType: text,
  actorLabel: text,
  action: text,
  target: optionalText,
  relatedPlayer: optional(
    record<AuditRelatedPlayer>({
      playerId: text,
      latestDisplayName: text,
      latestPlatformId: optionalText,
      lastKnownOnline: flag,
    }),
  ),
  summary: text,
  detail: optionalText,
});

/** A server may send texts of many megabytes: each that is only shown is kept up to this length, with a note. */
const longestText = 20_000;

function shown(text: string) {
  const { start, omitted } = startOf(text, longestText);
  return omitted > 0 ? `${start}${omittedNote(omitted)}` : text;
}

/** The entry as it is kept. Its ids and target, by which entries are told apart and found, stay whole. */
function keptAuditEvent(event: AuditEventRecord): AuditEventRecord {
  const { actorLabel, action, summary, detail, relatedPlayer: player } = event;
  return {
    ...event,
    actorLabel: shown(actorLabel),
    action: shown(action),
    summary: shown(summary),
    detail: detail === null ? null : shown(detail),
    relatedPlayer: player && { ...player, latestDisplayName: shown(player.latestDisplayName) },
  };
}

/** Brings the entry of a live `audit.created` event into shape. */
export const readAuditEvent = (received: unknown) => keptAuditEvent(readEvent(received));

export function auditActorLabel({ actorType, actorLabel }: AuditEventRecord) {
  if (actorType === "owner_user") return `Operator user: ${actorLabel}`;
  return actorType === "paired_client" ? `Internal auth transport: ${actorLabel}` : "System";
}

export function relatedPlayerLabel({ relatedPlayer: player }: AuditEventRecord) {
  if (!player) return "n/a";
  return `${player.latestDisplayName} (${player.playerId}, ${player.lastKnownOnline ? "online" : "offline"})`;
}

export const isAuditEventForPlayer = (event: AuditEventRecord, playerId: string) =>
  event.relatedPlayer?.playerId === playerId || event.target === playerId;

/** Live entries push the oldest out past this many, so that a client left open for days does not grow without end. */
export const heldAuditLimit = 1000;

export interface HeldAuditEvents {
  events: AuditEventRecord[];
  /** Where the next page begins. */
  cursor: string | null;
}

/** Puts a live entry first. One with the same id gives way to it. `trimmed` tells whether older entries had to go. */
export function prependAuditEvent({ events, cursor }: HeldAuditEvents, event: AuditEventRecord) {
  const held = [event, ...events.filter(({ id }) => id !== event.id)];
  if (held.length <= heldAuditLimit) return { events: held, cursor, trimmed: false };
  // The next page would follow entries that are gone, and leave a gap where they stood. A refresh brings the latest
  // page back, and its cursor with it.
  return { events: held.slice(0, heldAuditLimit), cursor: null, trimmed: true };
}

/**
 * Adds a page's entries at the end, less those that are there already: one may have arrived live before. The pages
 * that the user asks for may hold more than the limit between them, but one page longer than the limit, which no click
 * asked for, brings what is held down to it, as a live entry does: drawn whole, such a page would hold the window.
 */
export function appendAuditPage(events: AuditEventRecord[], { items, nextCursor }: AuditListResponse) {
  const ids = new Set(events.map(({ id }) => id));
  const held = [...events, ...items.filter(({ id }) => !ids.has(id) && ids.add(id)).map(keptAuditEvent)];
  if (items.length <= heldAuditLimit) return { events: held, cursor: nextCursor, trimmed: false };
  return { events: held.slice(0, heldAuditLimit), cursor: null, trimmed: true };
}

function searchedTexts({ summary, action, actorLabel, target, detail, relatedPlayer: player }: AuditEventRecord) {
  const playerTexts = player ? [player.latestDisplayName, player.playerId, player.latestPlatformId] : [];
  return [summary, action, actorLabel, target, detail, ...playerTexts];
}

export function filterAuditEvents(events: AuditEventRecord[], filterText: string, linkedOnly: boolean) {
  const query = filterText.trim().toLowerCase();
  const matches = (event: AuditEventRecord) => searchedTexts(event).some((text) => text?.toLowerCase().includes(query));
  return events.filter((event) => (!linkedOnly || event.relatedPlayer) && (!query || matches(event)));
}

/**
 * Each gap above the first entry shown that is no newer than the one it follows, so that a filter does not hide it.
 * Those that follow no entry stand last. Newest first, as the entries are.
 */
export function placeGaps(events: AuditEventRecord[], shown: AuditEventRecord[], gaps: OutputGap[]) {
  const places = new Map(events.map(({ id }, index) => [id, index]));
  const placed = new Map<string, OutputGap[]>();
  const last: OutputGap[] = [];
  const shownPlaces = shown.map(({ id }) => places.get(id) ?? 0);
  for (const gap of gaps.toReversed()) {
    const place = gap.after === null ? events.length : places.get(gap.after);
    if (place === undefined) continue;
    const before = shown[shownPlaces.findIndex((shownPlace) => shownPlace >= place)];
    if (!before) last.push(gap);
    else placed.set(before.id, [...(placed.get(before.id) ?? []), gap]);
  }
  return { above: (id: string) => placed.get(id) ?? [], last };
}
