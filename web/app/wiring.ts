import { consoleTools, logTools } from "../console";
import { fillEmptyDraftPaths, provisioningTools } from "../provisioning";
import { loadServerTools, setServerToolsPartners } from "../runtime";
import { scheduleTools } from "../schedules";
import { setServerToolsLoader } from "../shell";

/** Connects the features that would otherwise have to import each other. */
export function wireFeatures() {
  setServerToolsLoader(loadServerTools);
  setServerToolsPartners([provisioningTools, consoleTools, logTools, scheduleTools]);
  fillEmptyDraftPaths();
}
