import { consoleTools, logTools, markAuditGap, markConsoleGap } from "../console";
import { fillEmptyDraftPaths, provisioningTools } from "../provisioning";
import { loadServerTools, setServerToolsPartners } from "../runtime";
import { scheduleTools } from "../schedules";
import { onStreamReturn, setRouteChunks, setServerToolsLoader, watchPinnedIdentity } from "../shell";
import { pageChunks } from "./pageChunks";

/** Connects the features that would otherwise have to import each other. */
export function wireFeatures() {
  // A recovery comes unasked, so it must not cost what the user has typed.
  setServerToolsLoader((session) => loadServerTools(session, { unsavedEdits: "keep" }));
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
