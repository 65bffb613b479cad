import type { ServerSnapshotResponse } from "../../bridge";
import type { GameSettings, ManagedServerSettings } from "../catalogue/catalogue";

export const lacksAdminPassword = ({ restApiEnabled, adminPassword }: GameSettings) =>
  restApiEnabled && adminPassword.trim() === "";

export const validateGameSettings = (values: GameSettings) =>
  lacksAdminPassword(values)
    ? "Admin password is required in Basics > Access before saving while REST API is enabled."
    : null;

export const validateManagedServerSettings = ({ gracefulShutdownWaitSeconds: seconds }: ManagedServerSettings) =>
  seconds < 0 || seconds > 3600 ? "Graceful shutdown wait must be between 0 and 3600 seconds." : null;

export function settingsUnavailableMessage(snapshot: ServerSnapshotResponse | null) {
  if (snapshot?.readiness.overall === "needs_first_start" && snapshot.readiness.nextAction.kind === "start_server") {
    return "Server settings will be available after the first successful server start creates the Palworld settings file.";
  }
  const detail = snapshot?.capabilities.settingsFile.detail?.trim();
  const summary = snapshot?.capabilities.settingsFile.summary.trim();
  if (detail) return detail;
  if (summary) return summary.endsWith(".") ? summary : `${summary}.`;
  return "Server settings are not available yet.";
}
