import type { PlayerRosterRow } from "../bridge";
import { useDrawnCount } from "../shell";
import { columns, PlayerRow } from "./PlayerRow";
import { useRosterStore } from "./store";

export function PlayersTable({ rows }: { rows: PlayerRosterRow[] }) {
  const expandedPlayerId = useRosterStore((state) => state.expandedPlayerId);
  const filters = useRosterStore((state) => state.filters);
  // A server can remember thousands of players.
  const { count, end } = useDrawnCount(rows.length, { first: 20, further: 60, since: filters });

  return (
    <div className="players-table-frame">
      <table className="players-table">
        <thead>
          <tr>
            {columns.map((column) => (
              <th key={column} scope="col">
                {column}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {rows.slice(0, count).map((row) => (
            <PlayerRow key={row.playerId} row={row} expanded={row.playerId === expandedPlayerId} />
          ))}
        </tbody>
      </table>
      <div ref={end} className="players-table-end" />
    </div>
  );
}
