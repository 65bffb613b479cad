import { setAuditPlayerOpener } from "../console";
import { loadServerTools, setDashboardSignalCards, setServerToolsPartners } from "../runtime";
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
import { serverFeatures } from "./serverFeatureLoading";

const ignoreMissingCode = () => {};

/** Connects the features that would otherwise have to import each other. */
export function wireFeatures() {
  setServerToolsLoader((session) => loadServerTools(session));
  setServerToolsPartners(async () => (await serverFeatures()).serverToolsPartners);
  watchPinnedIdentity();
  keepSessionsRenewed();
  definePages(pages, fallbackOrder);
  startRouting();
  setDashboardSignalCards(async () => [(await serverFeatures()).EventsSignalCard]);
  // Without the features' code neither has anything to do: the players page then says that it cannot load, and the
  // whole load that follows the code's arrival leaves no gap to mark.
  setAuditPlayerOpener((playerId) => {
    navigateTo("players");
    void serverFeatures().then(({ selectPlayer }) => selectPlayer(playerId), ignoreMissingCode);
  });
  // What was sent while the stream was down never comes. The loads that an outage can cost run again by themselves.
  onStreamReturn(
    (outage) => void serverFeatures().then(({ markStreamGap }) => markStreamGap(outage), ignoreMissingCode),
  );
}
