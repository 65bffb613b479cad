import { useLayoutEffect } from "react";
import { commandClient, describeCommandError } from "../bridge";
import { useRuntimeStore } from "../runtime";
import {
  createLoadKey,
  currentRoute,
  currentSession,
  keepEdits,
  runLoad,
  type Session,
  sessionForCall,
  useAutomaticLoad,
  useBusy,
  useLoginResult,
} from "../shell";
import { backupSettingsDraftFrom, defaultBackupSettings, useBackupsStore } from "./store";

export const expiredBefore = (doing: string) =>
  `The saved operator session is no longer valid. Sign in again before ${doing}.`;

let loadsStarted = 0;
let newestShown = 0;

/** Loads under way have read the server too early to be shown after this. */
export function outdateLoadsUnderWay() {
  newestShown = loadsStarted;
}

/** The fields that the user has changed stay, and the others take the newer settings. */
export async function loadBackupData({ profile, accessToken }: Session) {
  const load = ++loadsStarted;
  const [backupSettings, backupList] = await Promise.all([
    commandClient.getBackupSettings(profile, accessToken),
    commandClient.listBackups(profile, accessToken),
  ]);
  const { backupSettings: held, backupSettingsDraft, conflicts } = useBackupsStore.getState();
  const isNewest = load > newestShown;
  if (isNewest) {
    newestShown = load;
    useBackupsStore.setState({ backupSettings, backupList, loadOwed: false, loadFailure: null });
  }
  const newer = backupSettingsDraftFrom((!isNewest && held) || backupSettings);
  const madeOf = held ? backupSettingsDraftFrom(held) : defaultBackupSettings;
  const kept = keepEdits(madeOf, backupSettingsDraft, newer, conflicts);
  useBackupsStore.setState({ backupSettingsDraft: kept.values, conflicts: kept.conflicts });
}

/** For a live event. A job reports many times a second, so one load runs at a time and at most one more waits. */
export async function reloadBackupsQuietly() {
  const session = currentSession();
  if (!session || currentRoute() !== "backups") return;
  if (useBackupsStore.getState().quietReload !== "idle")
    return useBackupsStore.setState({ quietReload: "running-and-outdated" });

  useBackupsStore.setState({ quietReload: "running" });
  // A stream that outlived its token may tell of a change before the renewal that is due is back.
  await sessionForCall(session)
    .then(loadBackupData)
    .catch(() => {});
  const outdated = useBackupsStore.getState().quietReload === "running-and-outdated";
  useBackupsStore.setState({ quietReload: "idle" });
  if (outdated) void reloadBackupsQuietly();
}

const backupsLoadKey = createLoadKey();

const loadBackupsByItself = () => {
  useBackupsStore.setState({ loadOwed: true });
  // The server's state that keys the load may come in while the user is typing.
  void runLoad("backups-refresh", loadBackupData, {
    recover: expiredBefore("reloading backups"),
    onFailure: (failure) => useBackupsStore.setState({ loadFailure: describeCommandError(failure) }),
  });
};

/**
 * Loads once for each backup path and state of access, and again when the live stream is back after an outage. One
 * that failed is tried again on the next visit or sign-in.
 */
export function useBackupsLoad() {
  const loginResult = useLoginResult();
  const loading = useBusy("backups-refresh");
  const path = useRuntimeStore((state) => state.serverSnapshot?.managedPaths.backupPath ?? "");
  const access = useRuntimeStore((state) => state.serverSnapshot?.capabilities.backupAccess.status ?? "unknown");

  // On show and after a sign-in, before the load's own effect, which it lets run again.
  useLayoutEffect(() => {
    if (loginResult && useBackupsStore.getState().loadOwed) backupsLoadKey.forget();
  }, [loginResult]);

  useAutomaticLoad(loadBackupsByItself, { key: backupsLoadKey, parts: [path, access], ready: !loading });
}
