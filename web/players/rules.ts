import links from "../../config/links.json";
import type { PlayerRosterRow } from "../bridge";
import type { Tone } from "../shell";

/** The id under which the server keeps the row's history. Actions take `playerId` instead. */
export const playerHistoryLookupId = (row: PlayerRosterRow) => row.historyPlayerId?.trim() || row.playerId;

export function playerStatusLabel({ isOnline, isBanned, rowKind, lastKnownOnline }: PlayerRosterRow) {
  if (isOnline) return isBanned ? "Online and banned" : "Online";
  if (isBanned) return rowKind === "banned_only" ? "Banned only" : "Banned";
  return lastKnownOnline ? "Offline (remembered)" : "Offline";
}

export function playerStatusTone({ isOnline, isBanned }: PlayerRosterRow): Tone {
  if (isBanned) return "danger";
  return isOnline ? "success" : "info";
}

export const formatLocation = ({ locationX: x, locationY: y }: PlayerRosterRow) =>
  x === null || y === null ? "n/a" : `${Math.round(x)}, ${Math.round(y)}`;

/** The public lookup page of a Steam id; null for any other platform. */
export function steamLookupUrl(platformId: string) {
  const digits = /^steam_(\d+)$/i.exec(platformId)?.[1];
  return digits ? `${links.steamIdLookup}${digits}` : null;
}

export interface RosterFilters {
  nameOrId: string;
  platformId: string;
  online: "all" | "online" | "offline";
  ban: "all" | "banned" | "not-banned";
}

export const noFilters: RosterFilters = { nameOrId: "", platformId: "", online: "all", ban: "all" };

export const isFilterActive = ({ nameOrId, platformId, online, ban }: RosterFilters) =>
  nameOrId.trim() !== "" || platformId.trim() !== "" || online !== "all" || ban !== "all";

export function filterPlayerRoster(roster: PlayerRosterRow[], { online, ban, ...texts }: RosterFilters) {
  const nameOrId = texts.nameOrId.trim().toLowerCase();
  const platformId = texts.platformId.trim().toLowerCase();
  const contains = (text: string | null, query: string) => !query || text?.toLowerCase().includes(query);

  return roster.filter(
    (row) =>
      (online === "all" || row.isOnline === (online === "online")) &&
      (ban === "all" || row.isBanned === (ban === "banned")) &&
      contains(row.latestPlatformId, platformId) &&
      [row.displayName, row.playerId, row.banSubjectId].some((text) => contains(text, nameOrId)),
  );
}
