import { consoleTools, logTools, markAuditGap, markConsoleGap } from "../console";
import { fillEmptyDraftPaths, provisioningTools } from "../provisioning";
import { loadServerTools, setServerToolsPartners } from "../runtime";
import { scheduleTools } from "../schedules";
import { onStreamReturn, setRouteChunks, setServerToolsLoader, watchPinnedIdentity } from "../shell";
import { pageChunks } from "./pageChunks";

/** Connects the features that would otherwise have to import each other. */
export function wireFeatures() {
  setServerToolsLoader((session) => loadServerTools(session));
  setServerToolsPartners([provisioningTools, consoleTools, logTools, scheduleTools]);
  fillEmptyDraftPaths();
  watchPinnedIdentity();
  setRouteChunks(pageChunks);
  // What was sent while the stream was down never comes. The loads that an outage can cost run again by themselves.
  onStreamReturn((outage) => {
    markConsoleGap(outage);
    markAuditGap(outage);
  });
}
