import { commandClient, describeCommandError } from "../bridge";
import { useRuntimeStatus } from "../runtime";
import { createLoadKey, runAction, runLoad, type Session, useAutomaticLoad, useBusy } from "../shell";
import { useRosterStore } from "./store";

let newestLoad = 0;

async function fetchRoster({ profile, accessToken }: Session) {
  const load = ++newestLoad;
  // A slow earlier answer would bring back a player who has been kicked since.
  try {
    const { items, ...status } = await commandClient.listLivePlayers(profile, accessToken);
    if (load === newestLoad) useRosterStore.setState({ roster: items, ...status, loadFailure: null });
  } catch (failure) {
    if (load === newestLoad) useRosterStore.setState({ loadFailure: describeCommandError(failure) });
    throw failure;
  }
}

export const loadPlayerRoster = () =>
  runLoad("player-roster", fetchRoster, {
    retry:
      "The saved operator session expired while loading the players roster. Sign in again for this server profile.",
  });

export const refreshPlayerRoster = () =>
  runAction("player-roster", async (session) => {
    await fetchRoster(session);
    return "Players roster refreshed.";
  });

const rosterLoadKey = createLoadKey();

/**
 * Loads on the first visit, and again when the game server's status has changed since or the live stream has come
 * back after an outage. A load that failed is tried again on the next visit.
 */
export function useRosterLoad() {
  const status = useRuntimeStatus() ?? "unknown";
  const loading = useBusy("player-roster");
  const failed = useRosterStore((state) => state.loadFailure !== null);
  useAutomaticLoad(() => void loadPlayerRoster(), {
    key: rosterLoadKey,
    parts: [status],
    ready: !loading,
    againOnShow: failed,
  });
}
