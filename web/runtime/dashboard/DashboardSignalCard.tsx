import type { LucideIcon } from "lucide-react";
import { Pill, type Tone } from "../../shell";

export interface Reading {
  icon: LucideIcon;
  label: string;
  value: string | number;
  detail: string;
  tone: Tone;
}

export function DashboardSignalCard(props: Reading & { badgeLabel: string }) {
  const { icon: Icon, label, value, badgeLabel, detail, tone } = props;
  return (
    <article className={`dashboard-signal tone-${tone}`} aria-label={label}>
      <span className="dashboard-signal-icon" aria-hidden>
        <Icon size={20} strokeWidth={2} />
      </span>
      {badgeLabel && <Pill tone={tone}>{badgeLabel}</Pill>}
      <div className="dashboard-signal-reading">
        <span className="muted small">{label}</span>
        <strong className="dashboard-value">{value}</strong>
      </div>
      <p className="dashboard-detail">{detail}</p>
    </article>
  );
}
