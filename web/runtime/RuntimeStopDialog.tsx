import { Pause, X } from "lucide-react";
import { Button, Card, Modal, useBusy, useSelectedProfile } from "../shell";
import { closeRuntimeStopDialog, runRuntimeAction } from "./actions";
import { useRuntimeStore } from "./store";

export function RuntimeStopDialog() {
  const target = useRuntimeStore((state) => state.stopDialogTarget);
  const profile = useSelectedProfile();
  const busy = useBusy("runtime-stop");
  if (!target) return null;
  const name = target.serverName || target.profileLabel;

  return (
    <Modal
      eyebrow="Game server actions"
      title={`Stop ${name}?`}
      subtitle="This manual stop marks the server as intentionally stopped. If keep alive is enabled, TARN will not bring it back up again until an operator starts or restarts it later."
      actions={
        <>
          <Button
            variant="danger"
            icon={Pause}
            accent="danger"
            disabled={busy}
            onClick={() => runRuntimeAction("stop")}
          >
            Confirm stop server
          </Button>
          <Button variant="secondary" icon={X} accent="muted" disabled={busy} onClick={closeRuntimeStopDialog}>
            Cancel
          </Button>
        </>
      }
    >
      <Card tone="warning" role="alert" title="Confirm manual stop">
        <p>
          Use the guided shutdown flow if you want to send a countdown or player-facing message before the server goes
          down.
        </p>
      </Card>
      <Card>
        <span className="muted small">Target server</span>
        <strong>{name}</strong>
        <span className="muted small">{profile?.baseUrl ?? "Server profile unavailable"}</span>
      </Card>
    </Modal>
  );
}
