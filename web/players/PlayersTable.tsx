import { useEffect, useRef, useState } from "react";
import type { PlayerRosterRow } from "../bridge";
import { columns, PlayerRow } from "./PlayerRow";
import { useRosterStore } from "./store";

const firstRows = 20;
const furtherRows = 60;

/** A server can remember thousands of players, so rows are drawn only as the reader comes near them. */
function useDrawnRowCount(total: number) {
  const filters = useRosterStore((state) => state.filters);
  const [drawn, setDrawn] = useState({ filters, count: firstRows });
  const count = drawn.filters === filters ? drawn.count : firstRows;
  const end = useRef<HTMLDivElement>(null);

  useEffect(() => {
    if (count >= total || !end.current) return;
    const observer = new IntersectionObserver((entries) => {
      if (entries.some((entry) => entry.isIntersecting)) setDrawn({ filters, count: count + furtherRows });
    });
    observer.observe(end.current);
    return () => observer.disconnect();
  }, [filters, count, total]);

  return { count, end };
}

export function PlayersTable({ rows }: { rows: PlayerRosterRow[] }) {
  const expandedPlayerId = useRosterStore((state) => state.expandedPlayerId);
  const { count, end } = useDrawnRowCount(rows.length);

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
