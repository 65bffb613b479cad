import { numericDateTime } from "../../shell";
import type { EventDefinition } from "../api/records";

export type DashboardEvents = { events: EventDefinition[]; loading: boolean; error: string | null };

/** What the dashboard's card "TARN events" shows. */
export type EventsSignal = {
  value: string;
  badgeLabel: string;
  detail: string;
  tone: "success" | "warning" | "danger" | "info";
};

const recentMilliseconds = 24 * 60 * 60 * 1000;

const ranAt = (event: EventDefinition) => Date.parse(event.lastExecutionAt ?? "");

/** A time that cannot be read fails each comparison, and so makes no recent failure. */
const failedRecently = (event: EventDefinition, now: number) =>
  (event.lastExecutionStatus === "runtime_error" || event.lastExecutionStatus === "invalid_script") &&
  now - ranAt(event) <= recentMilliseconds &&
  (!event.lastSuccessfulAt || Date.parse(event.lastSuccessfulAt) <= ranAt(event));

export function eventsSignal({ events, loading, error }: DashboardEvents, now: number): EventsSignal {
  if (events.length === 0 && loading) {
    const detail = "Loading saved event definitions from the server.";
    return { value: "Loading...", badgeLabel: "Loading", detail, tone: "info" };
  }
  if (events.length === 0 && error) return { value: "Unavailable", badgeLabel: "Issue", detail: error, tone: "info" };

  const failures = events.filter((event) => failedRecently(event, now)).sort((a, b) => ranAt(b) - ranAt(a));
  const [newest] = failures;
  if (!newest) {
    const badgeLabel = `${events.filter(({ enabled }) => enabled).length} enabled`;
    if (events.length === 0) {
      const detail = "No saved event definitions are configured yet.";
      return { value: "No handlers", badgeLabel, detail, tone: "success" };
    }
    const detail = "No recent invalid-script or runtime-error event failures were reported in the last 24 hours.";
    return { value: "Healthy", badgeLabel, detail, tone: "success" };
  }

  const invalid = failures.some(({ lastExecutionStatus }) => lastExecutionStatus === "invalid_script");
  const reason = newest.lastExecutionError?.trim() || "The newest failing event did not include an error message.";
  return {
    value: `${failures.length} recent failure${failures.length === 1 ? "" : "s"}`,
    badgeLabel: invalid ? "Invalid script" : "Runtime errors",
    detail: `${reason} Last failure: ${newest.name} at ${numericDateTime(ranAt(newest), (time) => new Date(time).toLocaleString())}.`,
    tone: invalid ? "danger" : "warning",
  };
}
