import { deepStrictEqual } from "node:assert";
import { once } from "node:events";
import { get } from "node:https";
import { text } from "node:stream/consumers";
import { Headless } from "../tests/support/headless";
import { startStandIn } from "../tools/stand-in-server";
import type { PlayerRosterListResponse, PlayerRosterRow } from "../web/bridge/records.generated";
import { type Benchmark, interleavedMedians, millisecondsOf } from "./runner";
import { sendInSlices } from "./support/body";

function row(index: number): PlayerRosterRow {
  const isOnline = index % 4 === 0;
  const isBanned = index % 50 === 1;
  const playerId = (index * 2_654_435_761).toString(16).padStart(32, "0");
  const platformId = `steam_7656119${String(index).padStart(10, "0")}`;
  return {
    playerId,
    historyPlayerId: playerId,
    displayName: `${index % 7 === 0 ? "旅人" : "Wanderer"} ${index}`,
    rowKind: "live_or_remembered",
    freshness: isOnline ? "live" : "history_only",
    isOnline,
    isBanned,
    hasHistoryDetail: true,
    latestPlatformId: platformId,
    latestIp: `192.0.2.${index % 256}`,
    level: 1 + (index % 55),
    ping: isOnline ? 20 + (index % 900) / 7 : null,
    locationX: isOnline ? Math.sin(index) * 400_000 : null,
    locationY: isOnline ? Math.cos(index) * 400_000 : null,
    firstSeenAt: new Date(Date.UTC(2025, 0, 1) + index * 60_000).toISOString(),
    lastSeenAt: new Date(Date.UTC(2026, 0, 1) + index * 60_000).toISOString(),
    lastKnownOnline: isOnline,
    banSubjectId: isBanned ? platformId : null,
    actions: { canKick: isOnline, canBan: !isBanned, canUnban: isBanned },
  };
}

/** Made beforehand, so that the server's own work is no part of either figure. */
function rosterBody(rows: number) {
  const roster: PlayerRosterListResponse = {
    items: Array.from({ length: rows }, (_, index) => row(index)),
    liveDataStatus: "fresh",
    liveDataSummary: null,
    refreshedAt: "2026-06-01T12:00:00Z",
  };
  return Buffer.from(JSON.stringify(roster));
}

/** On a new connection, as the client's request is. */
async function fetchParseAndRewrite(url: string) {
  const [response] = await once(get(url, { agent: false, rejectUnauthorized: false }), "response");
  return JSON.stringify(JSON.parse(await text(response)));
}

const benchmark: Benchmark = async () => {
  const server = await startStandIn();
  const client = new Headless();
  const session = { profile: server.profile, accessToken: server.accessToken() };
  const through = (each: Headless) => () => each.callForBytes("list_live_players", session);
  const throughNode = () => fetchParseAndRewrite(`${server.baseUrl}/api/players`);

  async function serving<Result>(body: Buffer, action: () => Promise<Result>) {
    const override = server.traffic.override("GET /api/players", {
      respond: (response) => sendInSlices(body, response),
    });
    return action().finally(override.release);
  }
  const time = (body: Buffer, action: () => Promise<unknown>) => millisecondsOf(() => serving(body, action));

  // A client keeps enough freed memory for the smaller roster but not for the larger. On a new one, both start level.
  async function timeOnNewClient(body: Buffer) {
    const fresh = new Headless();
    try {
      await serving(rosterBody(1), through(fresh));
      return await time(body, through(fresh));
    } finally {
      await fresh.stop();
    }
  }

  try {
    const [body, tenfoldBody] = [rosterBody(10_000), rosterBody(100_000)];
    for (const sent of [body, tenfoldBody]) {
      deepStrictEqual(JSON.parse((await serving(sent, through(client))).toString()), JSON.parse(sent.toString()));
    }
    const { own, node } = await interleavedMedians(
      { own: () => time(body, through(client)), node: () => time(body, throughNode) },
      { rounds: 15 },
    );
    const running = await interleavedMedians(
      { single: () => time(body, through(client)), tenfold: () => time(tenfoldBody, through(client)) },
      { rounds: 15 },
    );
    const { single, tenfold } = await interleavedMedians(
      { single: () => timeOnNewClient(body), tenfold: () => timeOnNewClient(tenfoldBody) },
      { rounds: 15 },
    );
    return [
      {
        what: "list_live_players, 10,000 rows",
        against: "Node fetching, parsing and rewriting",
        unit: "ms",
        measured: own,
        baseline: node,
        limit: { atMost: 1.5 },
      },
      {
        what: "list_live_players, 100,000 rows, on a running client",
        against: "10,000 rows on a running client",
        unit: "ms",
        measured: running.tenfold,
        baseline: running.single,
        limit: { atMost: 12 },
      },
      {
        what: "list_live_players, 100,000 rows, on a new client",
        against: "10,000 rows on a new client",
        unit: "ms",
        measured: tenfold,
        baseline: single,
        limit: { atMost: 12 },
      },
    ];
  } finally {
    await client.stop();
    await server.close();
  }
};

export default benchmark;
