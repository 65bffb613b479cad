import { Pause } from "lucide-react";
import { AnnouncementForm, submitGuidedShutdown, useRuntimeStore } from "../../runtime";
import { Button, Panel, TextAreaField, TextField, useBusy, usePermission } from "../../shell";

/** Not a form: Enter in the countdown box must not shut the game server down. */
function GuidedShutdown() {
  const countdown = useRuntimeStore((state) => state.shutdownCountdown);
  const message = useRuntimeStore((state) => state.shutdownMessage);
  const mayStop = usePermission("server.stop");
  const mayAnnounce = usePermission("chat.send");
  const busy = useBusy("runtime-guided-stop");

  return (
    <div className="stack stack-tight">
      <TextField
        label="Shutdown countdown seconds"
        type="number"
        min={0}
        value={countdown}
        onChange={(shutdownCountdown) => useRuntimeStore.setState({ shutdownCountdown })}
      />
      <TextAreaField
        label="Shutdown message"
        rows={3}
        placeholder="Server maintenance shutdown in progress."
        value={message}
        onChange={(shutdownMessage) => useRuntimeStore.setState({ shutdownMessage })}
      />
      <Button
        variant="danger"
        size="small"
        icon={Pause}
        accent="danger"
        disabled={!mayStop || !mayAnnounce || busy}
        onClick={submitGuidedShutdown}
      >
        {busy ? "Submitting..." : "Send guided shutdown"}
      </Button>
    </div>
  );
}

export function GuidedActionsPanel() {
  return (
    <Panel title="Guided actions" className="console-guided">
      <GuidedShutdown />
      <AnnouncementForm rows={3} size="small" accent="info" />
    </Panel>
  );
}
