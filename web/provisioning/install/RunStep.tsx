import { Pause, Play, RotateCw } from "lucide-react";
import { useRunControl, useServerSnapshot } from "../../runtime";
import { Button, Panel } from "../../shell";
import { recommendedRuntimeAction } from "./labels";

const advice = {
  start: "TARN recommends starting the Palworld server next.",
  restart: "TARN recommends restarting the Palworld server to apply changes.",
  none: "Use these controls to start, stop, or restart the Palworld server.",
};

export function RunStep() {
  const recommended = recommendedRuntimeAction(useServerSnapshot());
  const start = useRunControl("start");
  const stop = useRunControl("stop");
  const restart = useRunControl("restart");

  return (
    <Panel title="Step 3: Run the server" subtitle={advice[recommended ?? "none"]}>
      <div className="button-row">
        <Button
          variant={recommended === "start" ? "primary" : "secondary"}
          icon={Play}
          accent="success"
          disabled={start.disabled}
          onClick={start.run}
        >
          {recommended === "start" ? "Start server" : "Start"}
        </Button>
        <Button variant="secondary" icon={Pause} accent="danger" disabled={stop.disabled} onClick={stop.run}>
          Stop
        </Button>
        <Button
          variant={recommended === "restart" ? "primary" : "secondary"}
          icon={RotateCw}
          accent="warning"
          disabled={restart.disabled}
          onClick={restart.run}
        >
          {recommended === "restart" ? "Restart server" : "Restart"}
        </Button>
      </div>
    </Panel>
  );
}
