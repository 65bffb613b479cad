import { isSessionExpiredError, isUnreachableError } from "../bridge";
import { withoutNotices } from "./notifications/store";
import { onStreamReturn } from "./session/liveUpdates";
import { useSessionStore } from "./session/store";

/**
 * A failure that stands until something ends it: the server is away, or it has ended the session. Every call that
 * meets one fails alike, and the banner already says so, so the first call's notice is the one; the others show the
 * failure only on their own page.
 */
export type StandingFailure = "unreachable" | "session-lost";

const told = new Set<StandingFailure>();

export function standingFailureOf(failure: unknown): StandingFailure | null {
  if (isUnreachableError(failure)) return "unreachable";
  return isSessionExpiredError(failure) ? "session-lost" : null;
}

/**
 * Runs `report`, whose notices are held back when `standing` has been told already. A notice that the user asked for
 * by a click is always given: the click has just dismissed the one on show.
 */
export function reportOnce(standing: StandingFailure | null, report: () => void, { asked = false } = {}) {
  if (standing && told.has(standing) && !asked) return withoutNotices(report);
  report();
  if (standing) told.add(standing);
}

/** Anything that the server answers shows that it can be reached again. */
export const serverAnswered = () => told.delete("unreachable");

onStreamReturn(serverAnswered);
// Not on every reset of the server's state: losing the session is one.
useSessionStore.subscribe(({ loginResult, selectedProfileId }, previous) => {
  if (selectedProfileId !== previous.selectedProfileId) told.clear();
  else if (loginResult && loginResult !== previous.loginResult) told.delete("session-lost");
});
