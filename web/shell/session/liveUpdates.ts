import type { EventStreamStatus } from "../../bridge";
import { humanizeKey } from "../format";
import { createServerStore } from "../serverState";
import type { Tone } from "../tones";

export const streamStatus = (state: string, detail: string | null = null): EventStreamStatus => ({
  state,
  detail,
  reconnecting: false,
  reconnectAttempt: null,
});

/** The live event stream's last known state. */
export const useEventStreamStatus = createServerStore(() => streamStatus("disconnected"));

/** How the native stream says that it ended for good because the server refused the session's token. */
const refusedSessionDetail = "The saved owner session is no longer valid for live updates.";

export const endedForRefusedSession = ({ state, detail }: EventStreamStatus) =>
  state === "disconnected" && detail?.startsWith(refusedSessionDetail) === true;

export const liveUpdateStateLabel = humanizeKey;

export function liveUpdateStateTone(state: string): Tone {
  if (state === "connected") return "success";
  if (state === "degraded") return "warning";
  return state === "disconnected" ? "danger" : "info";
}

interface Outages {
  /** How often the stream has come back after an outage. */
  returns: number;
  inOutage: boolean;
}

/** What a new status of the stream makes of the outages so far. */
export function followOutages(held: Outages, { state, detail }: EventStreamStatus): Outages {
  // A start that failed reports a detail; the quiet "disconnected" of a sign-out or a reset reports none.
  if (state === "degraded" || (state === "disconnected" && detail !== null)) return { ...held, inOutage: true };
  if (state === "connected" && held.inOutage) return { returns: held.returns + 1, inOutage: false };
  return held;
}

const useStreamOutages = createServerStore<Outages>(() => ({ returns: 0, inOutage: false }));

useEventStreamStatus.subscribe((status) =>
  useStreamOutages.setState(followOutages(useStreamOutages.getState(), status)),
);

/**
 * How often the live stream has come back after an outage in this sign-in. What the outage left failed or out of date
 * loads again when it changes.
 */
export const useStreamReturns = () => useStreamOutages((state) => state.returns);
