import type { LoginResponse } from "../../bridge";
import { onResetServerState } from "../serverState";
import { renewSessionAhead } from "./recovery";
import { currentSession, type Session, useSessionStore } from "./store";

/** How far into its life a token is renewed: a call that starts before then ends long before the token does. */
const renewalShare = 0.8;

/**
 * A timer sleeps with the machine and fires late after a wake, so the wall clock is also read this often and whenever
 * the window comes back into view.
 */
const clockCheckMs = 10_000;

/**
 * The renewal point by the wall clock, which goes on across a sleep of the machine, and by the monotonic one, which
 * goes on when the time of day is set back: whichever comes first.
 */
let renewAt = Number.POSITIVE_INFINITY;
let renewAtUptime = Number.POSITIVE_INFINITY;
let timer: ReturnType<typeof setTimeout> | undefined;
let renewal: Promise<void> | null = null;

// A renewal that a reset abandoned never settles.
onResetServerState(() => {
  renewal = null;
});

/**
 * From the token's own expiry, as this machine's clock reads it on arrival. A token that has run out by that clock
 * tells of a clock far ahead of the server's: renewing it would only bring another such token, so it is left to the
 * recovery of the first call that the server refuses.
 */
function planRenewal(loginResult: LoginResponse | null) {
  clearTimeout(timer);
  renewAt = Number.POSITIVE_INFINITY;
  renewAtUptime = Number.POSITIVE_INFINITY;
  const expiresAt = loginResult ? Date.parse(loginResult.accessTokenExpiresAt) : Number.NaN;
  const now = Date.now();
  if (!(expiresAt > now)) return;
  const untilRenewal = (expiresAt - now) * renewalShare;
  renewAt = now + untilRenewal;
  renewAtUptime = performance.now() + untilRenewal;
  timer = setTimeout(renewIfDue, untilRenewal);
}

const isRenewalDue = () => Date.now() >= renewAt || performance.now() >= renewAtUptime;

/**
 * Starts the renewal once the token is past its renewal point, and gives the one under way, if any. The server rotates
 * refresh tokens, so two renewals never run at once. One that fails is tried again at the next check of the clock,
 * and until one succeeds a call that meets the expired token recovers as before.
 */
function renewIfDue(): Promise<void> | null {
  const session = currentSession();
  if (!renewal && session && isRenewalDue()) {
    renewal = renewSessionAhead(session).then(() => {
      renewal = null;
    });
  }
  return renewal;
}

/** The session to send a call with: when its token is due for renewal, the renewed one. */
export async function sessionForCall(session: Session): Promise<Session> {
  const under = renewIfDue();
  if (!under) return session;
  await under;
  const renewed = currentSession();
  return renewed?.profile.id === session.profile.id ? { ...renewed, mayRecover: session.mayRecover } : session;
}

/** Renews every session before its access token expires. */
export function keepSessionsRenewed() {
  useSessionStore.subscribe(({ loginResult }, before) => {
    if (loginResult !== before.loginResult) planRenewal(loginResult);
  });
  planRenewal(useSessionStore.getState().loginResult);
  setInterval(renewIfDue, clockCheckMs);
  document.addEventListener("visibilitychange", () => document.visibilityState === "visible" && renewIfDue());
  window.addEventListener("focus", () => void renewIfDue());
}
