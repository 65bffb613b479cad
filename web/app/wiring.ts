import { setAuditPlayerOpener } from "../console";
import { serverToolsBusyKey, setDashboardSignalCards } from "../runtime";
import {
  definePages,
  keepSessionsRenewed,
  navigateTo,
  onStreamReturn,
  setServerToolsLoader,
  startRouting,
  watchPinnedIdentity,
  whileBusy,
} from "../shell";
import { fallbackOrder, pages } from "./pages";
import { serverFeatures } from "./serverFeatureLoading";

/** Connects the features that would otherwise have to import each other. */
export function wireFeatures() {
  // The load is under way from the moment it is asked for: until its busy key stands, a page would take the snapshot
  // that is on its way for one that is missing, and offer a start to a server that may be running.
  setServerToolsLoader((session) =>
    whileBusy(serverToolsBusyKey, async () => (await serverFeatures()).loadServerTools(session)),
  );
  watchPinnedIdentity();
  keepSessionsRenewed();
  definePages(pages, fallbackOrder);
  startRouting();
  setDashboardSignalCards(async () => [(await serverFeatures()).EventsSignalCard]);
  setAuditPlayerOpener((playerId) => {
    navigateTo("players");
    void serverFeatures().then(({ selectPlayer }) => selectPlayer(playerId));
  });
  // What was sent while the stream was down never comes. The loads that an outage can cost run again by themselves.
  onStreamReturn((outage) => void serverFeatures().then(({ markStreamGap }) => markStreamGap(outage)));
}
