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

/** From the first failure to the connection after it, in milliseconds since the epoch. */
export interface Outage {
  from: number;
  to: number;
}

export interface Outages {
  /** How often the stream has come back after an outage. */
  returns: number;
  /** When the outage under way began. */
  since: number | null;
  /** The failure that the outage under way last reported. An attempt that follows it shows it until it ends. */
  failure: EventStreamStatus | null;
}

export const noOutage: Outages = { returns: 0, since: null, failure: null };

// A start that failed reports a detail; the quiet "disconnected" of a sign-out or a reset reports none. A "degraded"
// that is not reconnecting is a message that could not be read on a connection that stays.
const isFailure = ({ state, detail, reconnecting }: EventStreamStatus) =>
  (state === "degraded" && reconnecting) || (state === "disconnected" && detail !== null);

/** What a new status of the stream, reported at `at`, makes of the outages so far. */
export function followOutages(held: Outages, status: EventStreamStatus, at: number): Outages {
  // A refused session is renewed without a word, and the attempt with the new token shows what came before it.
  if (endedForRefusedSession(status)) return { ...held, since: held.since ?? at };
  if (isFailure(status)) return { ...held, since: held.since ?? at, failure: status };
  if (status.state === "connecting") return held;
  if (status.state === "connected" && held.since !== null)
    return { returns: held.returns + 1, since: null, failure: null };
  return { ...held, since: status.state === "disconnected" ? null : held.since, failure: null };
}

/** The status that the banner speaks of: an attempt after a failure goes on showing that failure until it ends. */
export const shownStreamStatus = (status: EventStreamStatus, { failure }: Outages) =>
  status.state === "connecting" && failure ? failure : status;

const useStreamOutages = createServerStore<Outages>(() => noOutage);

const returnListeners: ((outage: Outage) => void)[] = [];

useEventStreamStatus.subscribe((status) => {
  const held = useStreamOutages.getState();
  const now = Date.now();
  const next = followOutages(held, status, now);
  useStreamOutages.setState(next);
  if (next.returns > held.returns && held.since !== null) {
    const outage = { from: held.since, to: now };
    for (const listener of returnListeners) listener(outage);
  }
});

/** Has `listener` told of each outage as the stream comes back from it. */
export function onStreamReturn(listener: (outage: Outage) => void) {
  returnListeners.push(listener);
}

export const useShownStreamStatus = () => shownStreamStatus(useEventStreamStatus(), useStreamOutages());

/**
 * How often the live stream has come back after an outage in this sign-in. What the outage left failed or out of date
 * loads again when it changes: `useAutomaticLoad` is the one reader.
 */
export const useStreamReturns = () => useStreamOutages((state) => state.returns);
