import { useEffect } from "react";
import { commandClient, failureCode } from "../bridge";
import { startPolling, useLoginResult, useRoute, useSelectedProfile } from "../shell";
import { isRuntimeActive } from "./status";
import { degradeLiveStatus, holdLiveStatus, idle, useRuntimeStatus, useRuntimeStore } from "./store";

const isRestAdminPasswordRejected = (failure: unknown) => failureCode(failure) === "rest_api_auth_failed";

const startLiveStatusPoll = () =>
  startPolling({
    intervalMs: 10_000,
    firstCycle: "at-once",
    recover: "The saved operator session expired while refreshing live status. Sign in again for this server profile.",

    async cycle({ profile, accessToken }, isCurrent) {
      const liveStatus = await commandClient.getServerStatus(profile, accessToken);
      // The page stops the poll only once it has drawn a stopped server, and no poll follows to take back an answer
      // that lands in between.
      if (isCurrent() && isRuntimeActive(useRuntimeStore.getState().serverSnapshot?.runtime.status))
        holdLiveStatus(liveStatus);
    },

    onFailure(failure) {
      if (isRestAdminPasswordRejected(failure)) {
        degradeLiveStatus(
          "Palworld live status auto-refresh is paused because the managed REST API rejected the configured admin password. Update Basics > Access to match the running server, restart the game server if needed, then refresh manually.",
        );
        return "pause";
      }
      degradeLiveStatus(
        "Live server status could not be refreshed. Showing the last successful update while automatic retries continue.",
      );
      return "continue";
    },
  });

/** Polls while the dashboard shows an active game server. Any change of these four starts the poll afresh. */
export function useLiveStatusPoll() {
  const route = useRoute();
  const profile = useSelectedProfile();
  const loginResult = useLoginResult();
  const status = useRuntimeStatus();

  useEffect(() => {
    if (route === "dashboard" && profile && loginResult && isRuntimeActive(status)) return startLiveStatusPoll();
    useRuntimeStore.setState({ liveStatusHealth: idle });
  }, [route, profile, loginResult, status]);
}
