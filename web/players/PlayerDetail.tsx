import { CloudOff, Download, ShieldBan } from "lucide-react";
import type { PlayerHistoryDetail, PlayerRosterRow } from "../bridge";
import { AuditEntry, AuditFact, auditActorLabel } from "../console";
import {
  Button,
  Card,
  DrawnList,
  EmptyState,
  formatTimestamp,
  LoadingState,
  MetaGrid,
  MetaItem,
  Pill,
  useDrawnCount,
} from "../shell";
import { PlayerPlatformLink } from "./PlayerPlatformLink";
import { formatLocation, playerStatusLabel, playerStatusTone } from "./rules";
import { loadMorePlayerAudit } from "./selection";
import { useSelectionStore } from "./store";

function PriorNames({ detail: { priorNames } }: { detail: PlayerHistoryDetail }) {
  const { count, end } = useDrawnCount(priorNames.length, { first: 20, further: 40 });
  if (priorNames.length === 0) return <p className="muted">No prior names recorded yet.</p>;
  return (
    <DrawnList end={end}>
      <ul className="record-list">
        {priorNames.slice(0, count).map(({ displayName, observedAt }) => (
          <li key={`${observedAt}|${displayName}`} className="player-prior-name">
            <bdi>{displayName}</bdi>
            <time className="muted small">{formatTimestamp(observedAt)}</time>
          </li>
        ))}
      </ul>
    </DrawnList>
  );
}

function Activity({ row }: { row: PlayerRosterRow }) {
  const events = useSelectionStore((state) => state.auditEvents);
  if (events.length === 0) return <p className="muted">No activity has been recorded for this player yet.</p>;
  return (
    <ul className="record-list">
      {events.map((event) => (
        <AuditEntry key={event.id} summary={event.summary} caption={formatTimestamp(event.occurredAt)}>
          <AuditFact label="Actor" value={auditActorLabel(event)} />
          <AuditFact label="Action" value={event.action} />
          <AuditFact label="Target" value={event.target || row.playerId} />
          <AuditFact label="Detail" value={event.detail} />
        </AuditEntry>
      ))}
    </ul>
  );
}

function History({ row }: { row: PlayerRosterRow }) {
  const detail = useSelectionStore((state) => state.historyDetail);
  const failure = useSelectionStore((state) => state.historyFailure);

  if (!row.hasHistoryDetail) {
    return (
      <EmptyState icon={ShieldBan}>
        This row only has the stored ban subject right now. Retained history details will appear after the player is
        matched from live server data.
      </EmptyState>
    );
  }
  if (failure) return <EmptyState icon={CloudOff}>{failure}</EmptyState>;
  if (!detail) return <LoadingState>Loading retained player detail...</LoadingState>;

  return (
    <div className="player-detail-cards">
      <Card title="Identity">
        <MetaGrid>
          <MetaItem label="Player ID" span="row">
            <code>{detail.playerId}</code>
          </MetaItem>
          <MetaItem label="Latest platform ID" span="row">
            <PlayerPlatformLink platformId={detail.latestPlatformId} />
          </MetaItem>
          <MetaItem label="First seen">{formatTimestamp(detail.firstSeenAt)}</MetaItem>
          <MetaItem label="Last seen">{formatTimestamp(detail.lastSeenAt)}</MetaItem>
        </MetaGrid>
      </Card>
      <Card title="Current state">
        <MetaGrid>
          <MetaItem label="Status">{playerStatusLabel(row)}</MetaItem>
          <MetaItem label="IP">{row.latestIp || "n/a"}</MetaItem>
          <MetaItem label="Location">{formatLocation(row)}</MetaItem>
          <MetaItem label="Level">{row.level ?? "n/a"}</MetaItem>
        </MetaGrid>
      </Card>
      <Card title="Prior names">
        <PriorNames detail={detail} />
      </Card>
      <Card title="Recent audit activity" className="player-activity">
        <Activity row={row} />
      </Card>
    </div>
  );
}

/** What the expanded row opens. That row is always the selected player's. */
export function PlayerDetail({ row }: { row: PlayerRosterRow }) {
  const hasMoreAudit = useSelectionStore((state) => state.auditCursor !== null);

  return (
    <div className="stack player-detail">
      <div className="button-row">
        <h4>
          <bdi>{row.displayName}</bdi>
        </h4>
        <Pill tone={playerStatusTone(row)}>{playerStatusLabel(row)}</Pill>
        <Pill>Level {row.level ?? "n/a"}</Pill>
        {hasMoreAudit && (
          <Button variant="secondary" size="small" icon={Download} accent="info" onClick={loadMorePlayerAudit}>
            Load more player audit
          </Button>
        )}
      </div>
      <History row={row} />
    </div>
  );
}
