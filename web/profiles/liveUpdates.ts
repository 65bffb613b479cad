import { useEffect, useLayoutEffect } from "react";
import { commandClient, describeCommandError } from "../bridge";
import {
  currentSession,
  endedForRefusedSession,
  recoverExpiredSession,
  renewSessionQuietly,
  runAction,
  streamStatus,
  useEventStreamStatus,
  useLoginResult,
  useSelectedProfile,
  withSession,
} from "../shell";

const expiredMessage =
  "The saved operator session expired while reconnecting live updates. Recover from Server Profiles if sign-in is required again.";

/**
 * An access token expires in the normal course of things, and the stream's next reconnect is refused for it. The
 * session is renewed then, once for each token, and its new token starts the stream again. Only when that fails does
 * the stream stay down, and its status send the user to Server Profiles.
 */
function useStreamRenewal() {
  useEffect(() => {
    let triedToken: string | null = null;
    return useEventStreamStatus.subscribe((status) => {
      const session = currentSession();
      if (!session?.mayRecover || !endedForRefusedSession(status) || triedToken === session.accessToken) return;
      triedToken = session.accessToken;
      useEventStreamStatus.setState(streamStatus("connecting"));
      void renewSessionQuietly(session).then((renewed) => renewed || useEventStreamStatus.setState(status));
    });
  }, []);
}

/**
 * Keeps the native stream running for the selected profile and its session. The native side honours starts and stops
 * in the order of the calls, so the newest run's stream is the one left running.
 */
export function useLiveUpdates() {
  const profile = useSelectedProfile();
  const loginResult = useLoginResult();
  useStreamRenewal();

  // Before the paint, or the banner would flash "disconnected" at every sign-in.
  useLayoutEffect(() => {
    const session = profile && loginResult && currentSession();
    useEventStreamStatus.setState(streamStatus(session ? "connecting" : "disconnected"));
    if (!session) return;

    let superseded = false;
    withSession(session, expiredMessage, async ({ profile, accessToken }) => {
      if (!superseded) await commandClient.startEventStream(profile, accessToken);
    }).catch(async (failure: unknown) => {
      if (superseded || (await recoverExpiredSession(session, failure, expiredMessage))) return;
      useEventStreamStatus.setState(streamStatus("disconnected", describeCommandError(failure)));
    });

    return () => {
      superseded = true;
      commandClient.stopEventStream().catch(() => {});
    };
  }, [profile, loginResult]);
}

export const reconnectLiveUpdates = () =>
  runAction(
    "reconnect-live-updates",
    async ({ profile, accessToken }) => {
      await commandClient.startEventStream(profile, accessToken);
      return "Reconnecting the live event stream.";
    },
    { recover: "The saved operator session is no longer valid for live updates. Recover from Server Profiles." },
  );
