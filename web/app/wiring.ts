import { consoleTools, logTools } from "../console";
import { fillEmptyDraftPaths, provisioningTools } from "../provisioning";
import { loadServerTools, setServerToolsPartners } from "../runtime";
import { scheduleTools } from "../schedules";
import { setRouteChunks, setServerToolsLoader, watchPinnedIdentity } from "../shell";
import { pageChunks } from "./pageChunks";

/** Connects the features that would otherwise have to import each other. */
export function wireFeatures() {
  setServerToolsLoader((session) => loadServerTools(session));
  setServerToolsPartners([provisioningTools, consoleTools, logTools, scheduleTools]);
  fillEmptyDraftPaths();
  watchPinnedIdentity();
  setRouteChunks(pageChunks);
}
