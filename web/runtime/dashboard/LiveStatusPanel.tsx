import { CloudOff, ServerOff } from "lucide-react";
import { EmptyState, LoadingState, Panel, Pill, useBusy } from "../../shell";
import { serverToolsBusyKey } from "../serverTools";
import { isRuntimeActive, runtimeStatusLabel, runtimeStatusTone } from "../status";
import { useRuntimeStatus, useRuntimeStore } from "../store";
import type { Reading } from "./DashboardSignalCard";
import { metricsOf } from "./metrics";

function DashboardMetricTile({ icon: Icon, label, value, detail, tone }: Reading) {
  return (
    <article className={`dashboard-metric tone-${tone}`} aria-label={label}>
      <span className="dashboard-metric-label">
        <Icon size={16} strokeWidth={2} aria-hidden />
        {label}
      </span>
      <strong className="dashboard-value">{value}</strong>
      <p className="dashboard-detail">{detail}</p>
    </article>
  );
}

/** What stands in the place of the live status while there is none. */
function MissingLiveStatus() {
  const status = useRuntimeStatus();
  const health = useRuntimeStore((state) => state.liveStatusHealth);
  const loadingSnapshot = useBusy(serverToolsBusyKey) && status === undefined;

  // An active server is read at once, and again until a read succeeds.
  if (loadingSnapshot || (isRuntimeActive(status) && health.state !== "degraded"))
    return <LoadingState>Reading the Palworld game server's live status...</LoadingState>;
  if (isRuntimeActive(status))
    return <EmptyState icon={CloudOff}>The Palworld game server's live status could not be read yet.</EmptyState>;
  return (
    <EmptyState icon={ServerOff}>
      Palworld game server status is currently unavailable until the game server is up and running.
    </EmptyState>
  );
}

export function LiveStatusPanel() {
  const liveStatus = useRuntimeStore((state) => state.liveStatus);
  const status = useRuntimeStatus();

  if (!liveStatus) {
    return (
      <Panel className="dashboard-live">
        <MissingLiveStatus />
      </Panel>
    );
  }

  return (
    <Panel
      className="dashboard-live"
      eyebrow="Palworld server"
      title={liveStatus.serverName || "n/a"}
      actions={<Pill tone={runtimeStatusTone(status)}>{runtimeStatusLabel(status)}</Pill>}
    >
      <div className="dashboard-metrics">
        {metricsOf(liveStatus).map((metric) => (
          <DashboardMetricTile key={metric.label} {...metric} />
        ))}
      </div>
    </Panel>
  );
}
