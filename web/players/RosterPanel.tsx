import { CloudOff, SearchX, Users } from "lucide-react";
import { useMemo } from "react";
import { EmptyState, formatTimestamp, LoadingState, MetaGrid, MetaItem, Panel, useBusy } from "../shell";
import { PlayersTable } from "./PlayersTable";
import { filterPlayerRoster } from "./rules";
import { useRosterStore } from "./store";

export function RosterPanel() {
  const roster = useRosterStore((state) => state.roster);
  const filters = useRosterStore((state) => state.filters);
  const loadFailure = useRosterStore((state) => state.loadFailure);
  // A roster that could not be loaded says nothing of the live data.
  const isLive = useRosterStore((state) => state.liveDataStatus === "fresh" && !state.loadFailure);
  const refreshedAt = useRosterStore((state) => state.refreshedAt);
  const rows = useMemo(() => filterPlayerRoster(roster, filters), [roster, filters]);
  const loading = useBusy("player-roster");
  // Until a first roster is in, nothing is known of the live data.
  const firstLoad = loading && refreshedAt === null && roster.length === 0;
  // Nor of how many there are: a nought would read as an empty server.
  const count = (value: number) => (firstLoad ? <span className="muted">...</span> : value);

  return (
    <Panel
      title="Players roster"
      subtitle={
        refreshedAt
          ? `Last refreshed ${formatTimestamp(refreshedAt)}.`
          : firstLoad
            ? "The roster is on its way."
            : "Refresh the roster to load player data."
      }
      actions={
        <MetaGrid className="players-summary tabular">
          <MetaItem label="Live data">
            {firstLoad ? (
              <span className="muted">Loading...</span>
            ) : (
              <span className={isLive ? "icon-accent-success" : "icon-accent-warning"}>
                {isLive ? "Connected" : "Unavailable"}
              </span>
            )}
          </MetaItem>
          <MetaItem label="Shown">{count(rows.length)}</MetaItem>
          <MetaItem label="Online">{count(roster.filter((row) => row.isOnline).length)}</MetaItem>
          <MetaItem label="Banned">{count(roster.filter((row) => row.isBanned).length)}</MetaItem>
        </MetaGrid>
      }
    >
      {rows.length > 0 ? (
        <PlayersTable rows={rows} />
      ) : roster.length > 0 ? (
        <EmptyState icon={SearchX}>No players match the current filters.</EmptyState>
      ) : loading ? (
        <LoadingState>Loading the players roster...</LoadingState>
      ) : loadFailure ? (
        <EmptyState icon={CloudOff}>{loadFailure}</EmptyState>
      ) : (
        <EmptyState icon={Users}>
          Players appear here after a roster refresh, a live player connection, or a recorded moderation action.
        </EmptyState>
      )}
    </Panel>
  );
}
