import { LoaderCircle, Plug } from "lucide-react";
import type { ReactNode } from "react";
import { liveUpdateStateLabel, liveUpdateStateTone, Page, Panel, useBusy, useEventStreamStatus } from "../../shell";
import { serverToolsBusyKey } from "../serverTools";
import { runtimeDetailText, runtimeStatusIcon, runtimeStatusLabel, runtimeStatusTone } from "../status";
import { useRuntime } from "../store";
import { ControlsPanel } from "./ControlsPanel";
import { DashboardSignalCard } from "./DashboardSignalCard";
import { LiveStatusPanel } from "./LiveStatusPanel";
import "./dashboard.css";

function GameServerCard() {
  const runtime = useRuntime();
  const loading = useBusy(serverToolsBusyKey);
  if (!runtime && loading) {
    const detail = "Reading the runtime state from the TARN server.";
    return (
      <DashboardSignalCard
        label="Palworld game server"
        icon={LoaderCircle}
        value="Loading..."
        badgeLabel="Loading"
        tone="info"
        detail={detail}
      />
    );
  }
  const label = runtimeStatusLabel(runtime?.status);
  return (
    <DashboardSignalCard
      label="Palworld game server"
      icon={runtimeStatusIcon(runtime?.status)}
      value={label}
      badgeLabel={label}
      tone={runtimeStatusTone(runtime?.status)}
      detail={runtimeDetailText(runtime)}
    />
  );
}

function EventStreamCard() {
  const { state, detail } = useEventStreamStatus();
  const label = liveUpdateStateLabel(state);
  return (
    <DashboardSignalCard
      label="TARN event stream"
      icon={Plug}
      value={label}
      badgeLabel={label}
      tone={liveUpdateStateTone(state)}
      detail={detail ?? "Waiting for TARN management updates from the server."}
    />
  );
}

/** `children` are further `DashboardSignalCard`s, which other features contribute. */
export function DashboardPage({ children }: { children?: ReactNode }) {
  return (
    <Page className="dashboard">
      <div className="stack">
        <Panel level="h2" title="Dashboard">
          <div className="dashboard-signals">
            <GameServerCard />
            <EventStreamCard />
            {children}
          </div>
        </Panel>
        <LiveStatusPanel />
      </div>
      <ControlsPanel />
    </Page>
  );
}
