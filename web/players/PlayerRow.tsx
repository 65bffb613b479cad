import { ChevronDown, ChevronUp } from "lucide-react";
import { memo } from "react";
import type { PlayerRosterRow } from "../bridge";
import { Button, formatTimestamp, Pill } from "../shell";
import { beginPlayerAction } from "./moderation";
import { playerActions } from "./PlayerActionDialog";
import { PlayerDetail } from "./PlayerDetail";
import { PlayerPlatformLink } from "./PlayerPlatformLink";
import { playerStatusLabel, playerStatusTone } from "./rules";
import { togglePlayerDetails } from "./selection";
import type { PlayerActionKind } from "./store";

export const columns = [
  "Details",
  "Status",
  "Name",
  "Platform ID",
  "Level",
  "Ping",
  "First seen",
  "Last seen",
  "Actions",
];

function ActionButton({ kind, row }: { kind: PlayerActionKind; row: PlayerRosterRow }) {
  const { verb, icon, accent } = playerActions[kind];
  return (
    <Button
      variant={kind === "ban" ? "danger" : "secondary"}
      size="small"
      icon={icon}
      accent={accent}
      onClick={() => beginPlayerAction(kind, row)}
    >
      {verb}
    </Button>
  );
}

export const PlayerRow = memo(function PlayerRow({ row, expanded }: { row: PlayerRosterRow; expanded: boolean }) {
  return (
    <>
      <tr className="player-row" data-expanded={expanded}>
        <td>
          <Button
            variant="ghost"
            size="small"
            icon={expanded ? ChevronUp : ChevronDown}
            aria-expanded={expanded}
            onClick={() => togglePlayerDetails(row)}
          >
            {expanded ? "Hide" : "Details"}
          </Button>
        </td>
        <td>
          <Pill tone={playerStatusTone(row)}>{playerStatusLabel(row)}</Pill>
        </td>
        <th scope="row">
          <bdi className="player-name">{row.displayName}</bdi>
        </th>
        <td>
          <PlayerPlatformLink platformId={row.latestPlatformId || row.banSubjectId} />
        </td>
        <td className="tabular">{row.level ?? "n/a"}</td>
        <td className="tabular">{row.ping?.toFixed(3) ?? "n/a"}</td>
        <td className="player-time">{formatTimestamp(row.firstSeenAt)}</td>
        <td className="player-time">{formatTimestamp(row.lastSeenAt)}</td>
        <td>
          <div className="button-row">
            {row.actions.canKick && <ActionButton kind="kick" row={row} />}
            {row.actions.canBan && <ActionButton kind="ban" row={row} />}
            {row.actions.canUnban && <ActionButton kind="unban" row={row} />}
          </div>
        </td>
      </tr>
      {expanded && (
        <tr className="player-detail-row">
          <td colSpan={columns.length}>
            <PlayerDetail row={row} />
          </td>
        </tr>
      )}
    </>
  );
});
