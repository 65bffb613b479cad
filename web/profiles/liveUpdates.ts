import { useEffect, useLayoutEffect } from "react";
import { commandClient, describeCommandError, type EventStreamStatus } from "../bridge";
import {
  currentSession,
  endedForRefusedSession,
  recoverExpiredSession,
  renewSessionQuietly,
  runAction,
  type Session,
  streamStatus,
  useEventStreamStatus,
  useSelectedProfile,
  useSessionStore,
  useSignIn,
  withSession,
} from "../shell";

const expiredMessage =
  "The saved operator session expired while reconnecting live updates. Sign in again for this server profile.";

/** One run of the stream for a profile and a sign-in, until a change of either supersedes it. */
interface StreamRun {
  superseded: boolean;
  /** The token that the native stream was last started with: it asks for its tickets with that one. */
  token: string | null;
}

let currentRun: StreamRun | null = null;

function startStream(run: StreamRun, session: Session) {
  useEventStreamStatus.setState(streamStatus("connecting"));
  withSession(session, expiredMessage, async ({ profile, accessToken }) => {
    if (run.superseded) return;
    run.token = accessToken;
    await commandClient.startEventStream(profile, accessToken);
  }).catch(async (failure: unknown) => {
    if (run.superseded || (await recoverExpiredSession(session, failure, expiredMessage))) return;
    useEventStreamStatus.setState(streamStatus("disconnected", describeCommandError(failure)));
  });
}

/**
 * An access token expires in the normal course of things, and the stream's next reconnect is refused for it. When the
 * session has been renewed since the stream started, the stream starts again with the newer token. Otherwise the
 * session is renewed then, once for each token, and its new token starts the stream again. Only when that fails does
 * the stream stay down, and its status send the user to Server Profiles, until a later renewal brings a newer token.
 */
function useStreamRenewal() {
  useEffect(() => {
    let triedToken: string | null = null;
    /** Whether the stream was down for a token older than the session's, and is started again with the newer one. */
    const restartedWithNewerToken = (run: StreamRun, session: Session, status: EventStreamStatus) => {
      if (run.token === session.accessToken || !endedForRefusedSession(status)) return false;
      startStream(run, session);
      return true;
    };
    // A renewal that fails leaves the stream down; a later one, ahead of the expiry or for an action, brings it back.
    const unsubscribeSession = useSessionStore.subscribe(({ loginResult }, before) => {
      const run = currentRun;
      const session = currentSession();
      if (run && session && loginResult !== before.loginResult)
        restartedWithNewerToken(run, session, useEventStreamStatus.getState());
    });
    const unsubscribeStatus = useEventStreamStatus.subscribe((status) => {
      const run = currentRun;
      const session = currentSession();
      if (!run || !session || !endedForRefusedSession(status) || restartedWithNewerToken(run, session, status)) return;
      if (!session.mayRecover || triedToken === session.accessToken) return;
      triedToken = session.accessToken;
      useEventStreamStatus.setState(streamStatus("connecting"));
      void renewSessionQuietly(session).then((renewed) => {
        const renewedSession = currentSession();
        if (!renewed || !renewedSession) return useEventStreamStatus.setState(status);
        if (!run.superseded) startStream(run, renewedSession);
      });
    });
    return () => {
      unsubscribeSession();
      unsubscribeStatus();
    };
  }, []);
}

/**
 * Keeps the native stream running for the selected profile and its sign-in. A renewed token leaves a running stream
 * alone: it needs the token only to connect again, and a reconnect that the older token cannot make starts it anew.
 * The native side honours starts and stops in the order of the calls, so the newest run's stream is the one left
 * running.
 */
export function useLiveUpdates() {
  const profile = useSelectedProfile();
  const signIn = useSignIn();
  useStreamRenewal();

  // Before the paint, or the banner would flash "disconnected" at every sign-in.
  useLayoutEffect(() => {
    const session = profile && signIn !== null && currentSession();
    if (!session) {
      useEventStreamStatus.setState(streamStatus("disconnected"));
      return;
    }

    const run: StreamRun = { superseded: false, token: null };
    currentRun = run;
    startStream(run, session);

    return () => {
      run.superseded = true;
      if (currentRun === run) currentRun = null;
      commandClient.stopEventStream().catch(() => {});
    };
  }, [profile, signIn]);
}

export const reconnectLiveUpdates = () =>
  runAction(
    "reconnect-live-updates",
    async ({ profile, accessToken }) => {
      if (currentRun) currentRun.token = accessToken;
      await commandClient.startEventStream(profile, accessToken);
      return "Reconnecting the live event stream.";
    },
    {
      recover: "The saved operator session is no longer valid for live updates. Sign in again for this server profile.",
    },
  );
