import { type AuditEventRecord, commandClient } from "../../bridge";
import { createServerStore, type Outage, oncePerFrame, runAction } from "../../shell";
import { type OutputGap, withGap } from "../output/gaps";
import { appendAuditPage, prependAuditEvent } from "./entries";

interface AuditState {
  /** Newest first. No id occurs twice. */
  events: AuditEventRecord[];
  nextCursor: string | null;
  filterText: string;
  linkedOnly: boolean;
  /** Where entries made while the live stream was down may be missing, until a refresh brings them. */
  gaps: OutputGap[];
  /** Live entries have pushed older ones out, and with them the place where the next page would begin. */
  trimmed: boolean;
}

export const useAuditStore = createServerStore<AuditState>(() => ({
  events: [],
  nextCursor: null,
  filterText: "",
  linkedOnly: false,
  gaps: [],
  trimmed: false,
}));

export const useLiveAudit = oncePerFrame(useAuditStore);

/** Without a cursor, the first page replaces what is held. */
export const loadAuditEvents = (cursor: string | null = null) =>
  runAction(
    cursor ? "audit-more" : "audit",
    async ({ profile, accessToken }) => {
      const page = await commandClient.listAuditEvents(profile, accessToken, cursor, null);
      const held = useAuditStore.getState();
      // A second click or a refresh has moved on meanwhile, and this page no longer follows the held ones.
      if (cursor && cursor !== held.nextCursor) return;
      const { events, cursor: nextCursor, trimmed } = appendAuditPage(cursor ? held.events : [], page);
      if (cursor) useAuditStore.setState({ events, nextCursor, trimmed: held.trimmed || trimmed });
      // The first page holds what an outage kept away, and begins the history again.
      else useAuditStore.setState({ events, nextCursor, gaps: [], trimmed });
      return cursor ? "Loaded more activity history." : "Activity history loaded.";
    },
    { overlapping: true },
  );

export const applyAuditCreated = (event: AuditEventRecord) =>
  useAuditStore.setState(({ events, nextCursor, trimmed }) => {
    const held = prependAuditEvent({ events, cursor: nextCursor }, event);
    return { events: held.events, nextCursor: held.cursor, trimmed: trimmed || held.trimmed };
  });

/** Marks where entries of an outage may be missing: above the newest entry that is held. */
export const markAuditGap = (outage: Outage) =>
  useAuditStore.setState(({ events, gaps }) => ({
    gaps: withGap(
      gaps,
      events.map(({ id }) => id),
      events[0]?.id ?? null,
      outage,
    ),
  }));
