import { Pause, Play, RefreshCw, RotateCw, Save } from "lucide-react";
import { Button, Panel, useBusy, usePermission } from "../../shell";
import { AnnouncementForm } from "../AnnouncementForm";
import { refreshLiveServerStatus, requestWorldSave } from "../actions";
import { useRunControl } from "../useRunControl";

function RunButtons() {
  const start = useRunControl("start");
  const stop = useRunControl("stop");
  const restart = useRunControl("restart");

  return (
    <div className="dashboard-buttons">
      <Button icon={Play} accent="success" disabled={start.disabled} onClick={start.run}>
        {start.busy ? "Starting..." : "Start server"}
      </Button>
      <Button variant="danger" icon={Pause} accent="danger" disabled={stop.disabled} onClick={stop.run}>
        {stop.busy ? "Stopping..." : "Stop server"}
      </Button>
      <Button variant="secondary" icon={RotateCw} accent="warning" disabled={restart.disabled} onClick={restart.run}>
        {restart.busy ? "Restarting..." : "Restart server"}
      </Button>
    </div>
  );
}

function UpkeepButtons() {
  const mayRefresh = usePermission("server.view");
  const maySave = usePermission("server.save");
  const refreshing = useBusy("server-status");
  const saving = useBusy("save-world");

  return (
    <div className="dashboard-buttons dashboard-upkeep">
      <Button
        variant="secondary"
        icon={RefreshCw}
        accent="info"
        disabled={!mayRefresh || refreshing}
        onClick={refreshLiveServerStatus}
      >
        {refreshing ? "Refreshing..." : "Refresh Palworld status"}
      </Button>
      <Button variant="secondary" icon={Save} accent="success" disabled={!maySave || saving} onClick={requestWorldSave}>
        {saving ? "Saving..." : "Save world"}
      </Button>
    </div>
  );
}

export function ControlsPanel() {
  return (
    <Panel className="dashboard-controls" eyebrow="Game server actions" title="Operational controls">
      <RunButtons />
      <UpkeepButtons />
      <AnnouncementForm />
    </Panel>
  );
}
