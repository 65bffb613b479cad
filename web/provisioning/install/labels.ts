import type { ManagedUE4SSStatus, ServerSnapshotResponse } from "../../bridge";
import { formatTimestamp, humanizeKey } from "../../shell";

const validationLabels = new Map([
  ["valid", "Ready"],
  ["valid_with_repairs", "Needs repair"],
  ["invalid", "Needs attention"],
  ["install_pending", "Install not started"],
]);

export const validationStatusLabel = (status: string) => validationLabels.get(status) ?? humanizeKey(status);

export const findingSeverityLabel = (severity: string) => (severity === "warn" ? "Warning" : humanizeKey(severity));

export function ue4ssStatusText(status: ManagedUE4SSStatus) {
  const source = [status.managedSourceTag, status.managedAssetName].filter(Boolean).join(" / ");
  if (!status.managedByTarn || !(source || status.lastManagedAt)) return status.summary;
  const applied = status.lastManagedAt ? `, last applied ${formatTimestamp(status.lastManagedAt)}` : "";
  return `${status.summary} Managed by TARN${source && ` (${source})`}${applied}.`;
}

export function recommendedRuntimeAction(snapshot: ServerSnapshotResponse | null): "start" | "restart" | null {
  switch (snapshot?.readiness.nextAction.kind) {
    case "start_server":
      return "start";
    case "restart_external_server":
    case "restart_to_apply_changes":
      return "restart";
    default:
      return null;
  }
}
