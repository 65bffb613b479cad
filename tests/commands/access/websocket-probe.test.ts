import { once } from "node:events";
import { expect } from "vitest";
import type { WebSocket } from "ws";
import {
  allClosed,
  connectLimitMs,
  notOffered,
  openingTimedOut,
  requestLines,
  stalledOpenings,
  test,
  trustFirst,
} from "./fixtures";

const noMessage = "The WebSocket probe did not receive a message.";

test("it takes four requests and a socket, reads one message and closes", async ({ client, server, session }) => {
  const ticket = "a b&c=/+#";
  server.stream.tickets.set(ticket, Number.POSITIVE_INFINITY);
  server.traffic.override("POST /api/auth/ws-ticket", { body: { ticket, expiresAt: "" } });
  const connection = server.stream.nextSocket();
  const answer = client.callRaw("probe_websocket", session);
  const socket = await connection;
  const closed = once(socket, "close");

  // A server that reads nothing cannot answer the close frame, and the probe must not wait for that.
  socket.pause();
  socket.send('{ "b": 1 }');
  expect(await answer).toBe(JSON.stringify({ firstMessage: '{ "b": 1 }' }));
  socket.resume();
  const closedWithoutStatus = 1005;
  expect((await closed)[0]).toBe(closedWithoutStatus);

  expect(requestLines(server)).toEqual([
    "GET /api/health",
    "GET /api/setup/status",
    "GET /api/health",
    "POST /api/auth/ws-ticket",
    "GET /ws/events?ticket=a%20b%26c%3D%2F%2B%23",
  ]);
  const { requests } = server.traffic;
  expect(requests.filter(({ headers }) => headers.authorization)).toMatchObject([
    { body: "{}", headers: { authorization: `Bearer ${session.accessToken}` } },
  ]);
  expect(client.events).toEqual([]);
});

test("each kind of first message has its text", async ({ client, server, session }) => {
  const cases: [act: (socket: WebSocket) => void, outcome: object | string][] = [
    [(socket) => socket.send(""), { firstMessage: "" }],
    [(socket) => socket.send(Buffer.from("é")), { firstMessage: "é" }],
    [(socket) => socket.send(Buffer.from([0xff, 0, 1])), { firstMessage: "Binary Data<length=3>" }],
    [(socket) => socket.ping("there?"), { firstMessage: "there?" }],
    [(socket) => socket.pong(), { firstMessage: "" }],
    [(socket) => socket.close(1001, "going away"), { firstMessage: "going away" }],
    [(socket) => socket.close(), { firstMessage: "" }],
    [(socket) => socket.terminate(), noMessage],
    [(socket) => socket.send(Buffer.from([0xff]), { binary: false }), "WebSocket protocol error: a text is not UTF-8"],
  ];
  for (const [act, outcome] of cases) {
    void server.stream.nextSocket().then(act);
    expect(await client.call("probe_websocket", session).catch(String), String(act)).toEqual(outcome);
  }
  await allClosed(server.listener);
});

test("a failure comes as its step gave it", async ({ client, server, session }) => {
  const failureWithPin = (pinnedServerIdentity: string | null) =>
    client.failure("probe_websocket", { ...session, profile: { ...server.profile, pinnedServerIdentity } });
  expect(await failureWithPin(null)).toBe(
    "Trust the server first so the WebSocket probe uses the accepted profile identity.",
  );
  expect(await failureWithPin("")).toBe(trustFirst);
  expect(await failureWithPin(`${server.fingerprint} `)).toBe(
    "Pinned server identity mismatch. Replace trust before probing WebSocket.",
  );
  expect(server.traffic.requestsTo("POST /api/auth/ws-ticket")).toEqual([]);

  expect(await client.failure("probe_websocket", { ...session, accessToken: "stale" })).toMatch(/^401 \{/);
  server.traffic.override("GET /ws/events", { status: 403 });
  expect(await client.failure("probe_websocket", session)).toBe("HTTP error: 403");
  server.traffic.override("GET /ws/events", { status: 101 });
  expect(await client.failure("probe_websocket", session)).toBe(
    "WebSocket protocol error: invalid answer to the opening handshake",
  );
  for (const [headers, failure] of notOffered) {
    server.traffic.override("GET /ws/events", { headers });
    expect(await client.failure("probe_websocket", session)).toBe(failure);
  }
});

test("its wait for a message is bounded", async ({ startClient, server, session }) => {
  const client = startClient({ timings: { websocketProbe: connectLimitMs } });
  expect(await client.failure("probe_websocket", session)).toBe(noMessage);
  await allClosed(server.listener);
});

test.for(stalledOpenings)(
  "the socket of a server that %s fails the probe within the probe's one bound",
  { timeout: 10 * connectLimitMs },
  async ([, step, arrange], { startClient, server, session, startPeer }) => {
    const { profile, env } = await arrange(server, startPeer);
    // The live stream's limit for an opening is no part of the probe's, which holds for its first message as well.
    const client = startClient({
      env,
      timings: { websocketProbe: connectLimitMs, websocketConnect: 3 * connectLimitMs },
    });
    expect(await client.failure("probe_websocket", { ...session, profile })).toBe(openingTimedOut(step));
  },
);
