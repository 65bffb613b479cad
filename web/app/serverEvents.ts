import { type EventStreamStatus, listen } from "../bridge";
import { currentSession, useEventStreamStatus, useSessionStore } from "../shell";
import { loadedServerFeatures, serverFeatures, whenServerFeaturesIn } from "./serverFeatureLoading";

/** The sign-in that is on now, or null. A renewed session goes on under the same number. */
const currentSignIn = () => (currentSession() ? useSessionStore.getState().signIn : null);

interface Handler<Code> {
  /** Asks for the code: at once, if it is on its way already, and once more after an attempt that failed. */
  ask: () => void;
  /** Resolves once the code is in, whichever need asked for it. */
  arrival: Promise<Code>;
  loaded: () => Code | undefined;
  apply: (code: Code, event: unknown) => void;
  signIn: () => number | null;
}

/**
 * Hands each event to code that may not be in yet. One that comes before it waits, and those that wait are applied in
 * the order in which they came, before any later one, and only while the sign-in that each came in lasts. A failed
 * attempt to read the code drops none of them: each that comes meanwhile asks again.
 */
export function applyInOrder<Code>({ ask, arrival, loaded, apply, signIn }: Handler<Code>) {
  const waiting: { event: unknown; signIn: number }[] = [];
  const applyWaiting = (code: Code) => {
    for (const held of waiting.splice(0)) if (signIn() === held.signIn) apply(code, held.event);
  };
  return (event: unknown) => {
    const now = signIn();
    if (now === null) return;
    const code = loaded();
    if (code && waiting.length === 0) return apply(code, event);
    waiting.push({ event, signIn: now });
    if (waiting.length === 1) void arrival.then(applyWaiting);
    ask();
  };
}

/** Returns the function that stops listening. */
export function listenToServerEvents() {
  const applyServerEvent = applyInOrder({
    ask: () => void serverFeatures().catch(() => {}),
    arrival: whenServerFeaturesIn,
    loaded: loadedServerFeatures,
    apply: (features, event) => features.applyServerEvent(event),
    signIn: currentSignIn,
  });
  const subscriptions = [
    // What a stream sent before it was stopped can still be on its way when its sign-in has ended.
    listen("tarn-server-event", applyServerEvent),
    // Unlike a server's event, this record is written by the native side.
    listen("tarn-server-event-stream-status", (status) => {
      if (currentSession()) useEventStreamStatus.setState(status as EventStreamStatus);
    }),
  ];
  return () => {
    for (const stop of subscriptions) stop();
  };
}
