import {
  type ConnectionProfile,
  commandClient,
  describeCommandError,
  failureText,
  isSessionExpiredError,
  type LoginResponse,
  withinServerScope,
} from "../../bridge";
import { whileBusy } from "../busy";
import { notifyError, notifySuccess } from "../notifications/store";
import { preloadRoute, type RouteKey } from "../routing/routes";
import { setRoute } from "../routing/store";
import { onResetServerState } from "../serverState";
import { reportOnce } from "../toldFailures";
import { endedForRefusedSession, useEventStreamStatus } from "./liveUpdates";
import { currentSession, dropSession, probeProfile, type Session, userIdOf, useSessionStore } from "./store";
import { bringBackUnsavedWork, holdUnsavedWork } from "./unsavedWork";

const restoredMessage = "Operator session restored.";

/** The failure of a call that was already repeated with a renewed session. Restoring once more cannot help it. */
class RefusedAfterRenewal extends Error {}

let loadServerTools: (session: Session) => Promise<void>;
let pendingRefresh: Promise<LoginResponse | null> | null = null;
let pendingRecovery: Promise<void> | null = null;

onResetServerState(() => {
  pendingRefresh = null;
  pendingRecovery = null;
});

/** Says what a new session loads first. The features that know this stand above the shell, so the app hands it in. */
export function setServerToolsLoader(loader: typeof loadServerTools) {
  loadServerTools = loader;
}

/** The session is good for this run, but the next start will ask for the password. */
const notKeptNotice = ({ notKeptReason }: LoginResponse) =>
  notKeptReason ? `The sign-in could not be kept for the next start. ${notKeptReason}` : null;

/** Where a session came from. One renewed ahead of its token's expiry was started by nothing, so it counts as before. */
type Origin = "user" | "recovery" | "renewal";

/**
 * What the user signs in to is a sign-in of its own. A renewal or a recovery goes on with the one that it renews, unless
 * the saved session that it used was another operator's, which another client may have saved meanwhile.
 */
function signInOf(loginResult: LoginResponse, origin: Origin) {
  const held = useSessionStore.getState();
  const renews = origin !== "user" && held.loginResult !== null && userIdOf(held.loginResult) === userIdOf(loginResult);
  return renews ? held.signIn : held.signIn + 1;
}

function holdSession(profile: ConnectionProfile, loginResult: LoginResponse, origin: Origin): Session {
  const signIn = signInOf(loginResult, origin);
  if (origin === "renewal") useSessionStore.setState({ loginResult, signIn });
  else useSessionStore.setState({ loginResult, signIn, recoveredAt: origin === "recovery" ? Date.now() : null });
  return { profile, accessToken: loginResult.accessToken, permissions: loginResult.permissions, mayRecover: false };
}

/** Refresh tokens are single-use, so calls that expire together share one exchange. */
function refreshSavedSession(profile: ConnectionProfile) {
  pendingRefresh ??= commandClient.restoreOwnerSession(profile).finally(() => {
    pendingRefresh = null;
  });
  return pendingRefresh;
}

/** Holds a fresh sign-in, shows `route` and loads the server tools. The session stays even when they fail to load. */
export async function completeSignIn(
  profile: ConnectionProfile,
  loginResult: LoginResponse,
  route: RouteKey,
  message: string,
) {
  // The sign-in page can be reached while signed in, and this may be another account. A session that the live stream
  // found refused was lost under the user, who did not choose to discard what is typed, whichever way they came here.
  if (currentSession()) {
    if (endedForRefusedSession(useEventStreamStatus.getState())) holdUnsavedWork();
    dropSession();
  }
  const session = holdSession(profile, loginResult, "user");
  setRoute(route);
  let failed = "";
  try {
    await loadServerTools({ ...session, mayRecover: true });
  } catch (failure) {
    failed = `Initial server data load failed: ${describeCommandError(failure)}`;
  }
  // Also when the tools failed to load: the session stays, and so does what its operator had typed.
  const broughtBack = await bringBackUnsavedWork(profile, loginResult, session);
  const notKept = notKeptNotice(loginResult);
  const text = [message, failed, broughtBack, notKept].filter(Boolean).join(" ");
  if (failed || notKept) notifyError(text);
  else notifySuccess(text);
}

export type RestoreOutcome =
  { kind: "restored" | "nothing-saved" } | { kind: "restore-failed" | "load-failed"; failure: unknown };

interface RestoreOptions {
  origin: "user" | "recovery";
  /** Without one, the route stays. */
  failureRoute?: RouteKey;
  /** Without one, the route stays. */
  successRoute?: RouteKey;
}

/** Signs in with the profile's saved session and loads the server tools. Any other outcome leaves the user signed out. */
export function restoreSession(profile: ConnectionProfile, { origin, failureRoute, successRoute }: RestoreOptions) {
  return whileBusy("restore-session", async (): Promise<RestoreOutcome> => {
    let loginResult: LoginResponse | null = null;
    // The page to come is read while the server renews the session.
    if (successRoute) void preloadRoute(successRoute);
    try {
      loginResult = await refreshSavedSession(profile);
      if (!loginResult) {
        // Without a session there is nothing to drop but a probe that the opening of the profile still waits for.
        if (currentSession()) endLostSession(origin);
        return { kind: "nothing-saved" };
      }
      const session = holdSession(profile, loginResult, origin);
      if (successRoute) setRoute(successRoute);
      await loadServerTools(session);
      const broughtBack = origin === "user" ? await bringBackUnsavedWork(profile, loginResult, session) : "";
      const notKept = notKeptNotice(loginResult);
      const message = [restoredMessage, broughtBack, notKept].filter(Boolean).join(" ");
      if (notKept) notifyError(message);
      else notifySuccess(message);
      return { kind: "restored" };
    } catch (failure) {
      endLostSession(origin);
      if (failureRoute) setRoute(failureRoute);
      void probeProfile(profile);
      return { kind: loginResult ? "load-failed" : "restore-failed", failure };
    }
  });
}

/**
 * A session that a recovery could not keep was lost under the user, who did not choose to discard what is typed; so
 * was one that a reopening of its profile, after a save or a change of the settings, could not restore.
 */
function endLostSession(origin: RestoreOptions["origin"]) {
  if (origin === "recovery" || currentSession()) holdUnsavedWork();
  dropSession();
}

const isRecoverable = (session: Session, failure: unknown) =>
  session.mayRecover && !(failure instanceof RefusedAfterRenewal) && isSessionExpiredError(failure);

/** The session that has replaced `expired` while its call was under way, if any. */
function successorOf(expired: Session): Session | null {
  const session = currentSession();
  return session && session.accessToken !== expired.accessToken ? { ...session, mayRecover: false } : null;
}

async function recover(profile: ConnectionProfile, contextMessage: string) {
  // The page stays where it was: the banner's sign-in is the one way on, and the page shows what it lacks.
  const outcome = await restoreSession(profile, { origin: "recovery" });
  pendingRecovery = null;
  if (outcome.kind === "restored") return;
  const told =
    outcome.kind === "load-failed"
      ? `Saved session refresh succeeded, but opening the server tools failed. Sign in again for this server profile. ${describeCommandError(outcome.failure)}`
      : contextMessage;
  reportOnce("session-lost", () => notifyError(told));
}

/**
 * Resolves with false when the failure is the caller's to report, and with true once an expired session is restored.
 * When it cannot be restored the user is signed out and shown `contextMessage`, and the caller is abandoned like every
 * other that waits for this server.
 */
export async function recoverExpiredSession(session: Session, failure: unknown, contextMessage: string) {
  if (!isRecoverable(session, failure)) return false;
  if (!pendingRecovery && successorOf(session)) {
    notifySuccess(restoredMessage);
    return true;
  }
  pendingRecovery ??= recover(session.profile, contextMessage);
  await withinServerScope(pendingRecovery);
  return true;
}

/** Null when nothing is saved to renew it with. */
async function renewSession(expired: Session, origin: "recovery" | "renewal" = "recovery") {
  const successor = successorOf(expired);
  if (successor) return successor;
  const loginResult = await refreshSavedSession(expired.profile);
  if (!loginResult) return null;
  const notKept = notKeptNotice(loginResult);
  if (notKept) notifyError(notKept);
  return holdSession(expired.profile, loginResult, origin);
}

/**
 * Renews an expired session with the saved sign-in and without a word, as an action does, for what the server refused
 * outside any action. Resolves with false when that cannot be done: the session then stays as it is.
 */
export async function renewSessionQuietly(expired: Session) {
  if (!expired.mayRecover) return false;
  const renewed = await withinServerScope(renewSession(expired)).catch(() => null);
  return renewed !== null;
}

/**
 * Renews a session whose token is still good, with the saved sign-in and without a word, so that no call goes out with
 * a token that has run out. Resolves with false when that cannot be done: the session then stays as it is.
 */
export const renewSessionAhead = (session: Session) =>
  withinServerScope(renewSession(session, "renewal")).then(
    (renewed) => renewed !== null,
    () => false,
  );

/** Runs `action`; when the session has expired, renews it without a word and runs `action` once more. */
export async function withSession<Result>(
  session: Session,
  contextMessage: string,
  action: (session: Session) => Promise<Result>,
): Promise<Result> {
  try {
    return await action(session);
  } catch (expiry) {
    if (!isRecoverable(session, expiry)) throw expiry;
    // A recovery that shares the exchange signs the user out when it fails, and has then said all there is to say.
    const renewal = renewSession(session).then((renewed) => renewed ?? Promise.reject(expiry));
    const renewed = await withinServerScope(renewal).catch(async (failure: unknown) => {
      await recoverExpiredSession(session, failure, contextMessage);
      throw failure;
    });
    return action(renewed).catch((failure: unknown) => {
      throw isSessionExpiredError(failure) ? new RefusedAfterRenewal(failureText(failure)) : failure;
    });
  }
}
