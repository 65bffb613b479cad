import { once } from "node:events";
import { readFileSync } from "node:fs";
import { expect } from "vitest";
import type { WebSocket } from "ws";
import { within } from "../../support/until";
import {
  allClosed,
  connectLimitMs,
  notOffered,
  notSent,
  openingTimedOut,
  stalledOpenings,
  statusEvent,
  statuses,
  test,
  trustFirst,
} from "./fixtures";

const connecting = ["connecting", null, false, null];
const connected = ["connected", null, false, null];
const reconnecting = (attempt: number) => ["connecting", "Reconnecting the live event stream.", true, attempt];
const degraded = (detail: string | null, attempt: number) => ["degraded", detail, true, attempt];
const noTicket = "The live event stream could not request a WebSocket ticket.";
const cannotConnect = "The live event stream could not connect to the server.";

test("every JSON text is forwarded, and nothing else disturbs the stream", async ({ client, server, session }) => {
  const heard: string[] = [];
  client.onEvent(({ event }, payload) => heard.push(`${event} ${payload}`));
  await client.call("start_event_stream", session);
  const socket = await server.stream.connected();

  socket.send(' {"b": [1, 2.5], "a": "é"} ');
  socket.send("");
  socket.send(Buffer.from('"binary"'));
  socket.send("[18446744073", { fin: false });
  socket.ping("there?");
  socket.send("709551615]");
  expect(String((await once(socket, "pong"))[0])).toBe("there?");
  socket.send("null");
  await client.waitForEvent("tarn-server-event", (event) => event === null);

  const invalid = "The live event stream received invalid JSON. EOF while parsing a value at line 1 column 0";
  expect(heard).toEqual([
    `${statusEvent} {"state":"connecting","detail":null,"reconnecting":false,"reconnectAttempt":null}`,
    `${statusEvent} {"state":"connected","detail":null,"reconnecting":false,"reconnectAttempt":null}`,
    'tarn-server-event {"a":"é","b":[1,2.5]}',
    `${statusEvent} {"state":"degraded","detail":"${invalid}","reconnecting":false,"reconnectAttempt":null}`,
    "tarn-server-event [18446744073709551615]",
    "tarn-server-event null",
  ]);
});

test("a flood arrives whole and in order, up to the server's close", async ({ client, server, session }) => {
  const events = Array.from({ length: 20_000 }, (_, index) => ({ index, line: "x".repeat(index % 300) }));
  await client.call("start_event_stream", session);
  const socket = await server.stream.connected();
  for (const event of events) server.emit(event);
  socket.close();
  await statuses(client, 3);
  expect(client.payloads("tarn-server-event")).toEqual(events);
});

test("the system watches the silent connection for a server that vanishes", async ({ client, server, session }) => {
  await client.call("start_event_stream", session);
  await statuses(client, 2);
  const ports = [server.traffic.requests.at(-1)?.connection, server.listener.port];
  const [from, to] = ports.map((port) => port?.toString(16).padStart(4, "0"));
  // A row has both ends, the state, the queues, and the running timer, of which 02 is keep-alive.
  const row = new RegExp(`:${from} \\w+:${to} \\w+ \\S+ 02:`, "i");
  await expect.poll(() => row.test(readFileSync("/proc/net/tcp", "utf8"))).toBe(true);
});

test("a server that pings and stops reading is given up on, and the stream connects anew", async ({
  startClient,
  server,
  session,
}) => {
  const client = startClient({ timings: { firstRetry: 1, websocketUnacknowledged: 1_000 } });
  await client.call("start_event_stream", session);
  const stalled = await server.stream.connected();
  const port = server.traffic.requestsTo("GET /ws/events").at(-1)?.connection;
  const connection = server.listener.connections.find((socket) => socket.remotePort === port);
  const next = server.stream.nextSocket();

  // Its pings go on until the client's answers fill both sides' buffers, and the client no longer reads either.
  connection?.pause();
  const ping = "p".repeat(125);
  const flood = setInterval(() => {
    while (stalled.readyState === stalled.OPEN && (connection?.writableLength ?? 0) < 1 << 20) stalled.ping(ping);
  }, 1);
  try {
    const fresh = await within(30, "a new socket once the stalled one was given up on", next);
    fresh.send('"heard"');
    await client.waitForEvent("tarn-server-event", (event) => event === "heard");
  } finally {
    clearInterval(flood);
  }
  const timedOut = "The live event stream disconnected unexpectedly. Connection timed out (os error 110)";
  expect(await statuses(client, 5)).toEqual([connecting, connected, degraded(timedOut, 1), reconnecting(1), connected]);
});

test("a connection that ends is reported and made anew, from the first wait on", async ({
  startClient,
  server,
  session,
}) => {
  const endings: [end: (socket: WebSocket) => void, reason: string | null][] = [
    [(socket) => socket.close(1001), "The live event stream disconnected. Reconnecting automatically."],
    [(socket) => socket.terminate(), null],
    [
      (socket) => socket.send("masked", { mask: true }),
      "The live event stream disconnected unexpectedly. WebSocket protocol error: the server masked a frame",
    ],
  ];
  // Thirty waits that went on doubling would never be over.
  const client = startClient({ timings: { firstRetry: 1, longestRetry: 2 ** 40 } });
  const expected: unknown[] = [connecting, connected];
  await client.call("start_event_stream", session);
  for (const [end, reason] of Array.from({ length: 10 }, () => endings).flat()) {
    await statuses(client, expected.length);
    end(await server.stream.connected());
    expected.push(degraded(reason, 1), reconnecting(1), connected);
  }
  expect(await statuses(client, expected.length)).toEqual(expected);
  await expect.poll(() => server.listener.openConnections).toBe(1);
});

test("failed attempts are counted until one succeeds", async ({ startClient, server, session }) => {
  const client = startClient({ timings: { firstRetry: 1 } });
  // Neither a "401" inside a text nor one that refuses the handshake means that the session is over.
  server.traffic.override("GET /ws/events", { status: 401, once: true });
  server.traffic.override("POST /api/auth/ws-ticket", { status: 502, body: "port 4010", once: true });
  server.traffic.override("POST /api/auth/ws-ticket", { drop: true, once: true });
  await client.call("start_event_stream", session);
  expect(await statuses(client, 8)).toEqual([
    connecting,
    degraded(`${noTicket} ${notSent(`${server.baseUrl}/api/auth/ws-ticket`)}`, 1),
    reconnecting(1),
    degraded(`${noTicket} 502 port 4010`, 2),
    reconnecting(2),
    degraded(`${cannotConnect} HTTP error: 401`, 3),
    reconnecting(3),
    connected,
  ]);
});

test.for(stalledOpenings)(
  "the socket of a server that %s is given up on in time, and tried again",
  // A client that waited on would be at this for good.
  { timeout: 10 * connectLimitMs },
  async ([, step, arrange], { startClient, server, session, startPeer }) => {
    const { profile, env } = await arrange(server, startPeer);
    const client = startClient({ env, timings: { websocketConnect: connectLimitMs, firstRetry: 1 } });
    await client.call("start_event_stream", { ...session, profile });
    expect(await statuses(client, 3)).toEqual([
      connecting,
      degraded(`${cannotConnect} ${openingTimedOut(step)}`, 1),
      reconnecting(1),
    ]);
  },
);

test("a server that chooses what the client did not offer is not listened to", async ({
  startClient,
  server,
  session,
}) => {
  const client = startClient({ timings: { firstRetry: 1 } });
  for (const [headers] of notOffered) server.traffic.override("GET /ws/events", { headers, once: true });
  await client.call("start_event_stream", session);
  // The newest override comes first.
  const failures = [...notOffered]
    .reverse()
    .flatMap(([, failure], index) => [degraded(`${cannotConnect} ${failure}`, index + 1), reconnecting(index + 1)]);
  expect(await statuses(client, 6)).toEqual([connecting, ...failures, connected]);
  server.emit({ heard: true });
  await client.waitForEvent("tarn-server-event", (event) => JSON.stringify(event) === '{"heard":true}');
  expect(client.payloads("tarn-server-event")).toEqual([{ heard: true }]);
});

test("a refused session ends the stream", async ({ startClient, server, session }) => {
  const client = startClient({ timings: { firstRetry: 0 } });
  await client.call("start_event_stream", { ...session, accessToken: "stale" });
  expect((await statuses(client, 2))[1]).toEqual([
    "disconnected",
    "The saved owner session is no longer valid for live updates. Recover from Server Profiles to reconnect.",
    false,
    null,
  ]);
  await allClosed(server.listener);
  await client.finish();
  expect(client.events).toHaveLength(2);
});

test("an empty pin passes the start and fails at the gate", async ({ client, server, session }) => {
  await client.call("start_event_stream", { ...session, profile: { ...server.profile, pinnedServerIdentity: "" } });
  expect(await statuses(client, 2)).toEqual([connecting, degraded(`${noTicket} ${trustFirst}`, 1)]);
});
