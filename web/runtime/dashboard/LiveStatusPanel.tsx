import { ServerOff } from "lucide-react";
import { EmptyState, Panel, Pill } from "../../shell";
import { runtimeStatusLabel, runtimeStatusTone } from "../status";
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

export function LiveStatusPanel() {
  const liveStatus = useRuntimeStore((state) => state.liveStatus);
  const status = useRuntimeStatus();

  if (!liveStatus) {
    return (
      <Panel className="dashboard-live">
        <EmptyState icon={ServerOff}>
          Palworld game server status is currently unavailable until the game server is up and running.
        </EmptyState>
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
