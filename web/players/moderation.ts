import { commandClient, type PlayerRosterRow } from "../bridge";
import { notifyError, runAction, runLoad } from "../shell";
import { loadPlayerRoster } from "./roster";
import { selectPlayer } from "./selection";
import { type PlayerActionKind, useRosterStore } from "./store";

const requests = { kick: "a kick request", ban: "a ban request", unban: "an unban request" };

export const beginPlayerAction = (kind: PlayerActionKind, row: PlayerRosterRow) =>
  useRosterStore.setState({ pendingAction: { kind, row }, actionMessage: "" });

export const closePlayerAction = () => useRosterStore.setState({ pendingAction: null, actionMessage: "" });

export async function confirmPlayerAction() {
  const { pendingAction, actionMessage } = useRosterStore.getState();
  if (!pendingAction) return;
  const { kind, row } = pendingAction;
  const reason = actionMessage.trim();
  if (kind !== "unban" && !reason) return notifyError("Enter a message for the player action.");

  await runAction(`${kind}-player`, async ({ profile, accessToken }) => {
    if (kind === "kick") await commandClient.kickLivePlayer(profile, accessToken, row.playerId, reason);
    if (kind === "ban") await commandClient.banPlayer(profile, accessToken, row.playerId, reason);
    if (kind === "unban") await commandClient.unbanPlayer(profile, accessToken, row.playerId);
    // These two report their own failures, which do not undo the action.
    await loadPlayerRoster();
    await selectPlayer(row.playerId, row, runLoad);
    closePlayerAction();
    return `Submitted ${requests[kind]} for ${row.displayName}.`;
  });
}
