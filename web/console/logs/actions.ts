import { useEffect } from "react";
import { commandClient } from "../../bridge";
import { type ServerToolsPartner, useRuntimeStore } from "../../runtime";
import { createLoadKey, grants, runAction, runLoad, type Session, useBusy, useClientSettings } from "../../shell";
import { appendLogText, emptyLogText } from "./logText";
import { activeLogOf } from "./rules";
import { selectedLogId, useLogsStore } from "./store";

let openings = 0;

async function readFirstSection({ profile, accessToken }: Session, logId: string) {
  const { content, truncated, nextCursor } = await commandClient.readManagedLog(profile, accessToken, logId, null);
  const section = { logId, opening: ++openings, content: appendLogText(emptyLogText, content), truncated, nextCursor };
  useLogsStore.setState({ openLogSection: section });
}

const clearLogs = () => useLogsStore.setState({ logList: [], openLogSection: null });

async function loadManagedLogs(session: Session, { openAfter } = { openAfter: true }) {
  const { items } = await commandClient.listManagedLogs(session.profile, session.accessToken);
  const openId = selectedLogId(useLogsStore.getState());
  const chosen = items.find(({ logId }) => logId === openId) ?? activeLogOf(items) ?? items[0];
  if (!chosen) return clearLogs();
  useLogsStore.setState({ logList: items });
  if (openAfter) await readFirstSection(session, chosen.logId);
}

export const logTools: ServerToolsPartner = {
  async afterSnapshot({ session, snapshot, refreshManagedLogs }) {
    if (!grants(session.permissions, "logs.view")) return clearLogs();
    if (!refreshManagedLogs || snapshot?.capabilities.managedLogs.status === "unavailable") return;
    await loadManagedLogs(session, { openAfter: useClientSettings.getState().autoOpenActiveLog });
  },
};

export const openManagedLog = (logId: string) =>
  runAction(
    "read-log",
    async (session) => {
      await readFirstSection(session, logId);
      return "Log opened.";
    },
    { overlapping: true },
  );

export const loadNextLogSection = (logId: string, cursor: string) =>
  runAction(
    "read-log",
    async ({ profile, accessToken }) => {
      const { content, truncated, nextCursor } = await commandClient.readManagedLog(
        profile,
        accessToken,
        logId,
        cursor,
      );
      const held = useLogsStore.getState().openLogSection;
      // A second click or another opening has moved on meanwhile, and this section no longer follows the held text.
      if (held?.logId !== logId || !held.truncated || held.nextCursor !== cursor) return;
      const openLogSection = { ...held, content: appendLogText(held.content, content), truncated, nextCursor };
      useLogsStore.setState({ openLogSection });
      return "Loaded the next section of the log.";
    },
    { overlapping: true },
  );

const recover = "The saved operator session is no longer valid. Sign in again before reloading managed logs.";

export const reloadManagedLogs = () =>
  runAction(
    "managed-logs",
    async (session) => {
      await loadManagedLogs(session);
      return "Log list refreshed.";
    },
    { recover },
  );

const logsReloadKey = createLoadKey();

/** While the list is empty, tries quietly to load it, once for each place that the server's logs may be in. */
export function useAutomaticLogsLoad() {
  const isEmpty = useLogsStore((state) => state.logList.length === 0);
  const busy = useBusy("managed-logs");
  const logPath = useRuntimeStore((state) => state.serverSnapshot?.managedPaths.logPath ?? "");
  const status = useRuntimeStore((state) => state.serverSnapshot?.capabilities.managedLogs.status ?? "unknown");

  useEffect(() => {
    // The profile is no part of the key, because a change of profile forgets the key.
    if (isEmpty && !busy && logsReloadKey.claim(logPath, status))
      void runLoad("managed-logs", loadManagedLogs, { recover, onFailure() {} });
  }, [isEmpty, busy, logPath, status]);
}
