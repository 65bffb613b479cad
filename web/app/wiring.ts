import { consoleTools, logTools, setAuditPlayerOpener } from "../console";
import { EventsSignalCard } from "../events";
import { selectPlayer } from "../players";
import { fillEmptyDraftPaths, provisioningTools } from "../provisioning";
import { loadServerTools, setDashboardSignalCards, setServerToolsPartners } from "../runtime";
import { scheduleTools } from "../schedules";
import { definePages, navigateTo, setServerToolsLoader, startRouting, watchPinnedIdentity } from "../shell";
import { fallbackOrder, pages } from "./pages";

/** Connects the features that would otherwise have to import each other. */
export function wireFeatures() {
  // A recovery comes unasked, so it must not cost what the user has typed.
  setServerToolsLoader((session) => loadServerTools(session, { unsavedEdits: "keep" }));
  setServerToolsPartners([provisioningTools, consoleTools, logTools, scheduleTools]);
  fillEmptyDraftPaths();
  watchPinnedIdentity();
  definePages(pages, fallbackOrder);
  startRouting();
  setDashboardSignalCards([EventsSignalCard]);
  setAuditPlayerOpener((playerId) => {
    navigateTo("players");
    void selectPlayer(playerId);
  });
}
