import {
  type AuditEventRecord,
  commandClient,
  describeCommandError,
  type PlayerHistorySummary,
  type PlayerRosterRow,
  read,
} from "../bridge";
import { appendAuditPage, isAuditEventForPlayer, prependAuditEvent } from "../console";
import { grants, notifyFailure, notifySuccess, runAction, type Session } from "../shell";
import { playerHistoryLookupId } from "./rules";
import { nothingSelected, useRosterStore, useSelectionStore } from "./store";

async function fetchHistory({ profile, accessToken, permissions }: Session, lookupId: string) {
  const { player } = await commandClient.getPlayerHistoryDetail(profile, accessToken, lookupId);
  const audit = grants(permissions, "audit.view")
    ? await commandClient.listAuditEvents(profile, accessToken, null, lookupId)
    : { items: [], nextCursor: null };
  return { player, audit };
}

/** Loads the history of a player, who need not be in the roster. `run` is how the load is announced. */
export async function selectPlayer(playerId: string, givenRow?: PlayerRosterRow, run = runAction) {
  const { roster, expandedPlayerId } = useRosterStore.getState();
  const row = givenRow ?? roster.find((candidate) => candidate.playerId === playerId);
  const selection = { playerId, lookupId: row ? playerHistoryLookupId(row) : playerId };
  const isCurrent = () => useSelectionStore.getState().selection === selection;

  useSelectionStore.setState({ ...nothingSelected, selection });
  // Only the selected player has a detail: another one's open row would wait for it for ever.
  if (expandedPlayerId !== playerId) useRosterStore.setState({ expandedPlayerId: null });
  if (row && !row.hasHistoryDetail) return notifySuccess(`Selected ${row.displayName}.`);

  await run(
    "player-history-detail",
    async (session) => {
      const { player, audit } = await fetchHistory(session, selection.lookupId);
      if (!isCurrent()) return;
      useSelectionStore.setState(({ auditEvents: arrivedLive }) => {
        const held = appendAuditPage(arrivedLive, audit);
        return { historyDetail: player, auditEvents: held.events, auditCursor: held.cursor };
      });
      return `Player history loaded for ${player.latestDisplayName}.`;
    },
    {
      overlapping: true,
      onFailure(failure) {
        if (!isCurrent()) return;
        useSelectionStore.setState({ historyFailure: describeCommandError(failure) });
        notifyFailure(failure);
      },
    },
  );
}

export function togglePlayerDetails(row: PlayerRosterRow) {
  const collapsing = useRosterStore.getState().expandedPlayerId === row.playerId;
  useRosterStore.setState({ expandedPlayerId: collapsing ? null : row.playerId });
  if (!collapsing) void selectPlayer(row.playerId, row);
}

export async function loadMorePlayerAudit() {
  const { selection, historyDetail, auditCursor } = useSelectionStore.getState();
  if (!historyDetail || !auditCursor) return;

  await runAction("player-history-audit-more", async ({ profile, accessToken }) => {
    const page = await commandClient.listAuditEvents(profile, accessToken, auditCursor, historyDetail.playerId);
    const now = useSelectionStore.getState();
    if (now.selection !== selection || now.auditCursor !== auditCursor) return;
    const held = appendAuditPage(now.auditEvents, page);
    useSelectionStore.setState({ auditEvents: held.events, auditCursor: held.cursor });
    return `Loaded more audit activity for ${historyDetail.latestDisplayName}.`;
  });
}

const readSummary = read.record<PlayerHistorySummary>({
  playerId: read.text,
  latestDisplayName: read.text,
  latestPlatformId: read.optionalText,
  firstSeenAt: read.text,
  lastSeenAt: read.text,
  lastKnownOnline: read.flag,
});

export function applyPlayerHistoryUpdated(received: object) {
  const summary = readSummary(received);
  const { historyDetail } = useSelectionStore.getState();
  if (historyDetail?.playerId === summary.playerId)
    useSelectionStore.setState({ historyDetail: { ...historyDetail, ...summary } });
}

export function applyPlayerAuditCreated(event: AuditEventRecord) {
  const { selection, historyDetail, auditEvents, auditCursor } = useSelectionStore.getState();
  const watchedId = historyDetail?.playerId ?? selection?.lookupId;
  if (!watchedId || !isAuditEventForPlayer(event, watchedId)) return;
  const held = prependAuditEvent({ events: auditEvents, cursor: auditCursor }, event);
  useSelectionStore.setState({ auditEvents: held.events, auditCursor: held.cursor });
}
