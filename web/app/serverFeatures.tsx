import { consoleTools, logTools, markAuditGap, markConsoleGap } from "../console";
import { useImportWorkflowGuard } from "../events";
import { fillEmptyDraftPaths, provisioningTools, useInstallStatusPolling } from "../provisioning";
import { RuntimeStopDialog, useLiveStatusPoll, useServerToolsLoad } from "../runtime";
import { scheduleTools } from "../schedules";
import type { Outage } from "../shell";

/*
 * What only a server's session uses, read after the first screen is on show: a start draws nothing of it, and its
 * script would only hold that screen up. `serverFeatureLoading` asks for it, and wires it before anything uses it.
 */

export { EventsSignalCard } from "../events";
export { selectPlayer } from "../players";
export { applyServerEvent } from "./serverEventRoutes";

/** What takes part in a load of the server's tools, in the order in which each does its part. */
export const serverToolsPartners = [provisioningTools, consoleTools, logTools, scheduleTools];

export function wireServerFeatures() {
  fillEmptyDraftPaths();
}

/** What was sent while the stream was down never comes. */
export function markStreamGap(outage: Outage) {
  markConsoleGap(outage);
  markAuditGap(outage);
}

/** The loads and polls of a session, in the background of whichever page is shown. */
export function ServerWork({ firstOpeningEnded }: { firstOpeningEnded: boolean }) {
  useImportWorkflowGuard(firstOpeningEnded);
  useServerToolsLoad();
  useLiveStatusPoll();
  useInstallStatusPolling();
  return null;
}

export { RuntimeStopDialog };
