import { type AuditEventRecord, commandClient } from "../../bridge";
import { createServerStore, oncePerFrame, runAction } from "../../shell";
import { appendAuditEvents, prependAuditEvent } from "./entries";

interface AuditState {
  /** Newest first. No id occurs twice. */
  events: AuditEventRecord[];
  nextCursor: string | null;
  filterText: string;
  linkedOnly: boolean;
}

export const useAuditStore = createServerStore<AuditState>(() => ({
  events: [],
  nextCursor: null,
  filterText: "",
  linkedOnly: false,
}));

export const useLiveAudit = oncePerFrame(useAuditStore);

/** Without a cursor, the first page replaces what is held. */
export const loadAuditEvents = (cursor: string | null = null) =>
  runAction(
    cursor ? "audit-more" : "audit",
    async ({ profile, accessToken }) => {
      const { items, nextCursor } = await commandClient.listAuditEvents(profile, accessToken, cursor, null);
      const held = useAuditStore.getState();
      // A second click or a refresh has moved on meanwhile, and this page no longer follows the held ones.
      if (cursor && cursor !== held.nextCursor) return;
      useAuditStore.setState({ events: appendAuditEvents(cursor ? held.events : [], items), nextCursor });
      return cursor ? "Loaded more activity history." : "Activity history loaded.";
    },
    { overlapping: true },
  );

export const applyAuditCreated = (event: AuditEventRecord) =>
  useAuditStore.setState(({ events, nextCursor }) => {
    const held = prependAuditEvent({ events, cursor: nextCursor }, event);
    return { events: held.events, nextCursor: held.cursor };
  });
