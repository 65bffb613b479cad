import { History, ScrollText, SearchX } from "lucide-react";
import { Fragment, memo, useMemo } from "react";
import type { AuditEventRecord } from "../../bridge";
import { Button, EmptyState, formatTimestamp, LoadingState, useBusy } from "../../shell";
import { gapText, type OutputGap } from "../output/gaps";
import { LiveScroller } from "../output/LiveScroller";
import { AuditEntry, AuditFact } from "./AuditEntry";
import { auditActorLabel, filterAuditEvents, placeGaps, relatedPlayerLabel } from "./entries";
import { useLiveAudit } from "./store";

export interface AuditListProps {
  /** Shows a player on the players page. */
  onOpenPlayer: (playerId: string) => void;
}

const AuditRow = memo(function AuditRow({ event, onOpenPlayer }: AuditListProps & { event: AuditEventRecord }) {
  const player = event.relatedPlayer;
  const openButton = player && (
    <Button variant="secondary" size="small" icon={History} accent="info" onClick={() => onOpenPlayer(player.playerId)}>
      Open in Players
    </Button>
  );

  return (
    <AuditEntry summary={event.summary} caption={event.action} action={openButton}>
      <AuditFact label="Occurred" value={formatTimestamp(event.occurredAt)} />
      <AuditFact label="Actor" value={auditActorLabel(event)} />
      <AuditFact label="Target" value={event.target} />
      <AuditFact label="Retained player" value={relatedPlayerLabel(event)} />
      <AuditFact label="Detail" value={event.detail} />
    </AuditEntry>
  );
});

const missing = "Entries recorded meanwhile may be missing: Refresh audit log brings them.";

function Gap(gap: OutputGap) {
  return <li className="output-gap">{gapText(gap, missing)}</li>;
}

export function AuditList({ onOpenPlayer }: AuditListProps) {
  const events = useLiveAudit((state) => state.events);
  const filterText = useLiveAudit((state) => state.filterText);
  const linkedOnly = useLiveAudit((state) => state.linkedOnly);
  const shown = useMemo(() => filterAuditEvents(events, filterText, linkedOnly), [events, filterText, linkedOnly]);
  const gaps = useLiveAudit((state) => state.gaps);
  const placedGaps = useMemo(() => placeGaps(events, shown, gaps), [events, shown, gaps]);
  const loading = useBusy("audit");

  if (events.length === 0 && loading) return <LoadingState>Loading activity history...</LoadingState>;
  if (events.length === 0 && gaps.length === 0)
    return (
      <EmptyState icon={ScrollText}>
        Load activity history to review sign-in, runtime, install, and moderation events.
      </EmptyState>
    );
  if (shown.length === 0 && gaps.length === 0)
    return <EmptyState icon={SearchX}>No audit events match the current filter.</EmptyState>;

  return (
    <LiveScroller label="Audit events" follow="start" className="audit-list live-scroller-flush">
      <ul className="record-list">
        {shown.map((event) => (
          <Fragment key={event.id}>
            {placedGaps.above(event.id).map((gap) => (
              <Gap key={gap.from} {...gap} />
            ))}
            <AuditRow event={event} onOpenPlayer={onOpenPlayer} />
          </Fragment>
        ))}
        {placedGaps.last.map((gap) => (
          <Gap key={gap.from} {...gap} />
        ))}
      </ul>
    </LiveScroller>
  );
}
