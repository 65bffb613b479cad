import { Ban, LogOut, ShieldCheck, X } from "lucide-react";
import { Button, Modal, TextAreaField, useBusy } from "../shell";
import { closePlayerAction, confirmPlayerAction } from "./moderation";
import { useRosterStore } from "./store";

export const playerActions = {
  kick: { verb: "Kick", icon: LogOut, accent: "warning", explanation: null },
  ban: {
    verb: "Ban",
    icon: Ban,
    accent: "danger",
    explanation: "Block this player using the guided REST ban action and keep the roster entry visible.",
  },
  unban: { verb: "Unban", icon: ShieldCheck, accent: "success", explanation: "Lift the current ban for this player." },
} as const;

export function PlayerActionDialog() {
  const pendingAction = useRosterStore((state) => state.pendingAction);
  const message = useRosterStore((state) => state.actionMessage);
  const busy = useBusy("kick-player", "ban-player", "unban-player");
  if (!pendingAction) return null;

  const { kind, row } = pendingAction;
  const { verb, icon, accent, explanation } = playerActions[kind];

  return (
    <Modal
      eyebrow="Player action"
      title={
        <>
          {verb} <bdi>{row.displayName}</bdi>?
        </>
      }
      subtitle={explanation}
      actions={
        <>
          <Button
            variant={kind === "unban" ? "primary" : "danger"}
            icon={icon}
            accent={accent}
            disabled={busy}
            onClick={confirmPlayerAction}
          >
            {verb} player
          </Button>
          <Button variant="secondary" icon={X} accent="muted" disabled={busy} onClick={closePlayerAction}>
            Cancel
          </Button>
        </>
      }
    >
      {kind !== "unban" && (
        <TextAreaField
          label="Message"
          rows={3}
          disabled={busy}
          value={message}
          onChange={(actionMessage) => useRosterStore.setState({ actionMessage })}
        />
      )}
    </Modal>
  );
}
