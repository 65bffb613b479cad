import { consoleTools, logTools, markAuditGap, markConsoleGap, setAuditPlayerOpener } from "../console";
import { EventsSignalCard } from "../events";
import { selectPlayer } from "../players";
import { fillEmptyDraftPaths, provisioningTools } from "../provisioning";
import { loadServerTools, setDashboardSignalCards, setServerToolsPartners } from "../runtime";
import { scheduleTools } from "../schedules";
import {
  definePages,
  keepSessionsRenewed,
  navigateTo,
  onStreamReturn,
  setServerToolsLoader,
  startRouting,
  watchPinnedIdentity,
} from "../shell";
import { fallbackOrder, pages } from "./pages";

/** Connects the features that would otherwise have to import each other. */
export function wireFeatures() {
  setServerToolsLoader((session) => loadServerTools(session));
  setServerToolsPartners([provisioningTools, consoleTools, logTools, scheduleTools]);
  fillEmptyDraftPaths();
  watchPinnedIdentity();
  keepSessionsRenewed();
  definePages(pages, fallbackOrder);
  startRouting();
  setDashboardSignalCards([EventsSignalCard]);
  setAuditPlayerOpener((playerId) => {
    navigateTo("players");
    void selectPlayer(playerId);
  });
  // What was sent while the stream was down never comes. The loads that an outage can cost run again by themselves.
  onStreamReturn((outage) => {
    markConsoleGap(outage);
    markAuditGap(outage);
  });
}
