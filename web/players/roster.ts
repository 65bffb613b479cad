import { useEffect } from "react";
import { commandClient } from "../bridge";
import { useRuntimeStatus } from "../runtime";
import { createLoadKey, runAction, runLoad, type Session, useBusy } from "../shell";
import { useRosterStore } from "./store";

let newestLoad = 0;

async function fetchRoster({ profile, accessToken }: Session) {
  const load = ++newestLoad;
  const { items, ...status } = await commandClient.listLivePlayers(profile, accessToken);
  // A slow earlier answer would bring back a player who has been kicked since.
  if (load === newestLoad) useRosterStore.setState({ roster: items, ...status });
}

export const loadPlayerRoster = () => runLoad("player-roster", fetchRoster);

export const refreshPlayerRoster = () =>
  runAction("player-roster", async (session) => {
    await fetchRoster(session);
    return "Players roster refreshed.";
  });

const rosterLoadKey = createLoadKey();

/** Loads on the first visit, and again when the game server's status has changed since. */
export function useRosterLoad() {
  const status = useRuntimeStatus() ?? "unknown";
  const loading = useBusy("player-roster");
  useEffect(() => {
    if (!loading && rosterLoadKey.claim(status)) void loadPlayerRoster();
  }, [status, loading]);
}
