import { timestamp } from "./core/clock";
import type { Actor, AuditEntry, Hub } from "./core/hub";
import { pageOf } from "./core/paging";
import { ApiError, type Caller, findById } from "./core/router";
import type { Runtime } from "./game/runtime";
import type { Logs } from "./logs";
import type {
  PlayerHistoryDetailResponse,
  PlayerHistoryListResponse,
  PlayerHistorySummary,
  PlayerRosterListResponse,
  PlayerRosterRow,
  PriorNameRecord,
} from "./records";

export interface Player {
  id: string;
  name: string;
  platformId: string | null;
  isOnline: boolean;
  isBanned: boolean;
  /** False for someone who is known only as an entry of the ban list. */
  hasHistory: boolean;
  level: number;
  ping: number;
  ip: string;
  location: [x: number, y: number];
  firstSeenAt: string;
  lastSeenAt: string;
  priorNames: PriorNameRecord[];
}

function summaryOf(player: Player): PlayerHistorySummary {
  const { id, name, platformId, firstSeenAt, lastSeenAt, isOnline } = player;
  return {
    playerId: id,
    latestDisplayName: name,
    latestPlatformId: platformId,
    firstSeenAt,
    lastSeenAt,
    lastKnownOnline: isOnline,
  };
}

function rowOf(player: Player, viewer: Caller): PlayerRosterRow {
  const { id, isOnline, isBanned, hasHistory } = player;
  return {
    playerId: id,
    historyPlayerId: hasHistory ? id : null,
    displayName: player.name,
    rowKind: hasHistory ? "live_or_remembered" : "banned_only",
    freshness: isOnline ? "live" : "history_only",
    isOnline,
    isBanned,
    hasHistoryDetail: hasHistory,
    latestPlatformId: hasHistory ? player.platformId : null,
    latestIp: hasHistory && viewer.can("players.view_sensitive") ? player.ip : null,
    level: hasHistory ? player.level : null,
    ping: isOnline ? player.ping : null,
    locationX: isOnline ? player.location[0] : null,
    locationY: isOnline ? player.location[1] : null,
    firstSeenAt: hasHistory ? player.firstSeenAt : null,
    lastSeenAt: hasHistory ? player.lastSeenAt : null,
    lastKnownOnline: isOnline,
    banSubjectId: isBanned ? player.platformId : null,
    actions: {
      canKick: isOnline && viewer.can("players.kick"),
      canBan: !isBanned && viewer.can("players.ban"),
      canUnban: isBanned && viewer.can("players.unban"),
    },
  };
}

const moderations = { kick: "Kicked", ban: "Banned", unban: "Unbanned" } as const;
type Moderation = keyof typeof moderations;

export function moderationEntry(actor: Actor, action: Moderation, player: Player, reason?: string): AuditEntry {
  return {
    actor,
    action: `player.${action}`,
    summary: `${moderations[action]} ${player.name}.`,
    target: player.id,
    detail: reason,
    relatedPlayer: player.hasHistory ? summaryOf(player) : undefined,
  };
}

export class Players {
  all: Player[] = [];
  historyPageSize = 50;

  constructor(
    private readonly hub: Hub,
    private readonly runtime: Runtime,
    private readonly logs: Logs,
  ) {
    const { router } = hub;
    const remembered = () => this.all.filter((player) => player.hasHistory);
    router.add("GET /api/players", "players.view", ({ user }) => this.roster(user));
    router.add("GET /api/players/history", "players.view", ({ query }): PlayerHistoryListResponse => {
      return pageOf(remembered().map(summaryOf), (player) => player.playerId, query, this.historyPageSize);
    });
    router.add("GET /api/players/history/:id", "players.view", ({ id }): PlayerHistoryDetailResponse => {
      const player = findById(remembered(), id, "player_not_found");
      return { player: { ...summaryOf(player), priorNames: player.priorNames } };
    });
    for (const action of ["kick", "ban", "unban"] as const) {
      router.add<{ reason?: string }>(`POST /api/players/:id/${action}`, `players.${action}`, ({ user, id, body }) =>
        this.moderate(user, action, findById(this.all, id, "player_not_found"), body.reason),
      );
    }
    runtime.on("exit", () => {
      for (const player of this.online) this.setOnline(player, false);
    });
  }

  get online(): Player[] {
    return this.all.filter((player) => player.isOnline);
  }

  /** A remembered player who is offline, unless the fields say otherwise. Sends no event. */
  add(fields: Pick<Player, "name"> & Partial<Player>): Player {
    const number = this.all.length + 1;
    const player: Player = {
      id: this.hub.newId("player"),
      platformId: `steam_76561190${String(number * 7919).padStart(9, "0")}`,
      isOnline: false,
      isBanned: false,
      hasHistory: true,
      level: 1,
      ping: 24.5,
      ip: `203.0.113.${(number * 37) % 250}`,
      location: [0, 0],
      firstSeenAt: timestamp(),
      lastSeenAt: timestamp(),
      priorNames: [],
      ...fields,
    };
    this.all.push(player);
    return player;
  }

  /** The player joins or leaves, with the log line and the live events that go with it. */
  setOnline(player: Player, isOnline: boolean): void {
    Object.assign(player, { isOnline, lastSeenAt: timestamp() });
    this.logs.write(`LogNet: ${player.name} ${isOnline ? "joined" : "left"} the server.`);
    this.hub.emit({ type: "players.history_updated", player: summaryOf(player) });
    this.hub.publishChanges();
  }

  private roster(viewer: Caller): PlayerRosterListResponse {
    const { isUp } = this.runtime;
    const onlineFirst = this.all.toSorted((left, right) => Number(right.isOnline) - Number(left.isOnline));
    return {
      items: onlineFirst.map((player) => rowOf(player, viewer)),
      liveDataStatus: isUp ? "fresh" : "unavailable",
      liveDataSummary: isUp ? null : "The game server is not running, so only remembered players are shown.",
      refreshedAt: timestamp(),
    };
  }

  private moderate(actor: Caller, action: Moderation, player: Player, reason?: string): void {
    if (action === "kick" && !player.isOnline) throw new ApiError(409, "player_offline", "that player is not online");
    if (action !== "kick") player.isBanned = action === "ban";
    if (action !== "unban" && player.isOnline) this.setOnline(player, false);
    if (action === "unban" && !player.hasHistory) this.all = this.all.filter((other) => other !== player);
    this.hub.audit(moderationEntry(actor, action, player, reason));
  }
}
