import { useEffect } from "react";
import { commandClient, describeCommandError, type ServerSnapshotResponse } from "../bridge";
import {
  createLoadKey,
  currentSession,
  grants,
  isNotificationShown,
  notifyError,
  recoverExpiredSession,
  type Session,
  useLoginResult,
  useRoute,
  whileBusy,
  withSession,
} from "../shell";
import { isRuntimeActive } from "./status";
import { degradeLiveStatus, holdLiveStatus, idle, useRuntimeStore } from "./store";

export interface ServerToolsOptions {
  refreshManagedLogs?: boolean;
  refreshLiveStatus?: boolean;
}

export interface ServerToolsLoad {
  session: Session;
  /** Null when the account may not see it. */
  snapshot: ServerSnapshotResponse | null;
  refreshManagedLogs: boolean;
}

/** How another feature takes part in the load. Each tests its own permission; a failure ends the load. */
export interface ServerToolsPartner {
  /** Fetches while the snapshot is fetched, and returns what applies the answer: both are applied, or neither. */
  besideSnapshot?: (session: Session) => Promise<() => void>;
  /** Runs whenever a whole snapshot is put in place, by the load or by an action. Unsaved edits must stay. */
  onSnapshot?: (snapshot: ServerSnapshotResponse) => void;
  /** Runs after the snapshot, one partner after the other. */
  afterSnapshot?: (load: ServerToolsLoad) => Promise<void>;
  /** The names of the kept edits that stand against a newer snapshot's values. */
  conflictingNames?: () => string[];
}

/** Those that a load has waited for. Until the first load, none has any state to take part with. */
let partners: ServerToolsPartner[] = [];
let partnersInOrder = async () => partners;

/** Their code may come later than this module's: every load waits for it, so that none leaves their part out. */
export function setServerToolsPartners(inOrder: () => Promise<ServerToolsPartner[]>) {
  partnersInOrder = async () => {
    partners = await inOrder();
    return partners;
  };
}

/** What the forms filled from the snapshot keep against its newer values, by name. */
export const snapshotConflicts = () => partners.flatMap((partner) => partner.conflictingNames?.() ?? []);

export function applyServerSnapshot(serverSnapshot: ServerSnapshotResponse) {
  useRuntimeStore.setState({ serverSnapshot });
  // The live event does the same, but the stream may be down.
  if (serverSnapshot.runtime.status === "stopped") useRuntimeStore.setState({ liveStatus: null });
  for (const partner of partners) partner.onSnapshot?.(serverSnapshot);
}

async function loadSnapshot(session: Session, partners: ServerToolsPartner[]) {
  const { profile, accessToken, permissions } = session;
  const [snapshot, ...companions] = await Promise.all([
    grants(permissions, "server.view") ? commandClient.getServerSnapshot(profile, accessToken) : null,
    ...partners.map((partner) => partner.besideSnapshot?.(session)),
  ]);
  if (snapshot) applyServerSnapshot(snapshot);
  else useRuntimeStore.setState({ serverSnapshot: null, liveStatus: null, liveStatusHealth: idle });
  for (const apply of companions) apply?.();
  return snapshot;
}

async function loadLiveStatus(session: Session) {
  // No poll follows for a server that has stopped meanwhile, so a late outcome would stay on show.
  const isStillActive = () => isRuntimeActive(useRuntimeStore.getState().serverSnapshot?.runtime.status);
  try {
    const liveStatus = await commandClient.getServerStatus(session.profile, session.accessToken);
    if (isStillActive()) holdLiveStatus(liveStatus);
  } catch (failure) {
    const expiredMessage =
      "The saved operator session expired while refreshing live status. Sign in again for this server profile.";
    if ((await recoverExpiredSession(session, failure, expiredMessage)) || !isStillActive()) return;
    degradeLiveStatus("Live server status could not be refreshed yet. TARN is using the last successful update.");
  }
}

export const serverToolsBusyKey = "server-tools";

const serverToolsLoadKey = createLoadKey();
const claimLoad = ({ profile, accessToken }: Session) => serverToolsLoadKey.claim(profile.id, accessToken);

/** Loads all that the session may see of the server. An expired session is restored once and the load repeated. */
export function loadServerTools(session: Session, options: ServerToolsOptions = {}) {
  const { refreshManagedLogs = true, refreshLiveStatus = true } = options;
  const expiredMessage =
    "The saved operator session expired while refreshing server tools. Sign in again for this server profile.";

  // Under its key the pages tell a snapshot that is on its way from one that is missing.
  return whileBusy(serverToolsBusyKey, () =>
    withSession(session, expiredMessage, async (session) => {
      claimLoad(session);
      const partners = await partnersInOrder();
      const snapshot = await loadSnapshot(session, partners);
      for (const partner of partners) await partner.afterSnapshot?.({ session, snapshot, refreshManagedLogs });

      if (!snapshot) return;
      if (!isRuntimeActive(snapshot.runtime.status))
        useRuntimeStore.setState({ liveStatus: null, liveStatusHealth: idle });
      else if (refreshLiveStatus) await loadLiveStatus(session);
    }),
  );
}

async function loadServerToolsOnce() {
  const session = currentSession();
  if (!session || !claimLoad(session)) return;
  try {
    await loadServerTools(session);
  } catch (failure) {
    const expiredMessage =
      "The saved operator session expired while loading server tools. Sign in again for this server profile.";
    if ((await recoverExpiredSession(session, failure, expiredMessage)) || isNotificationShown()) return;
    notifyError(`Server data load failed: ${describeCommandError(failure)}`);
  }
}

/** Makes up for the load when a session that has not tried it yet is on a main page without a snapshot. */
export function useServerToolsLoad() {
  const loginResult = useLoginResult();
  const hasSnapshot = useRuntimeStore((state) => state.serverSnapshot !== null);
  const route = useRoute();
  const needsLoad = !hasSnapshot && route !== "profiles" && route !== "login" && route !== "owner-bootstrap";

  useEffect(() => {
    if (loginResult && needsLoad) void loadServerToolsOnce();
  }, [loginResult, needsLoad]);
}
