// A server with another certificate must not receive one byte of a request, by whichever way it is reached.

import { expect } from "vitest";
import type { RouteName, StandIn } from "../../../tools/stand-in-server";
import { type Peer, tunnelTo } from "../../support/peers";
import { allClosed, forever, mismatch, notSent, requestLines, statuses, test } from "./fixtures";

const signIn = (profile: object) => ({ profile, username: "owner", password: "secret" });

async function expectNothingHeard(impostor: Peer, { connections }: { connections: number }) {
  await allClosed(impostor);
  expect(impostor.connections).toBe(connections);
  expect(impostor.openings).toEqual([]);
}

/** Changes the certificate after the server has received the request, and before its answer closes the connection. */
async function changeCertificateDuring(server: StandIn, route: RouteName) {
  const held = server.traffic.override(route, { hold: true, headers: { connection: "close" } });
  await held.reached;
  server.listener.changeCertificate({ keepConnections: true });
  held.release();
}

test("directly", async ({ client, server, startPeer }) => {
  const impostor = await startPeer("tls");
  const profile = { ...impostor.profile, pinnedServerIdentity: server.fingerprint };
  expect(await client.failure("login_owner", signIn(profile))).toBe(
    mismatch(server.fingerprint, impostor.profile.pinnedServerIdentity),
  );
  await expectNothingHeard(impostor, { connections: 1 });
});

test("by a redirect", async ({ client, server, startPeer }) => {
  const impostor = await startPeer("tls");
  server.traffic.override("POST /api/auth/login", { status: 307, headers: { location: impostor.profile.baseUrl } });
  expect(await client.failure("login_owner", signIn(server.profile))).toBe(notSent(`${server.baseUrl}/api/auth/login`));
  await expectNothingHeard(impostor, { connections: 1 });
});

test("by a redirect to plain http", async ({ client, server, startPeer }) => {
  const impostor = await startPeer("tcp");
  server.traffic.override("POST /api/auth/login", { status: 307, headers: { location: `http://${impostor.address}` } });
  expect(await client.failure("login_owner", signIn(server.profile))).toBe(
    `error following redirect for url (${server.baseUrl}/api/auth/login)`,
  );
  await expectNothingHeard(impostor, { connections: 0 });
});

test("by a proxy that leads elsewhere", async ({ startClient, server, startPeer }) => {
  const impostor = await startPeer("tls");
  const proxy = await startPeer("tcp", tunnelTo(impostor.port));
  const client = startClient({ env: { HTTPS_PROXY: proxy.address } });
  expect(await client.failure("login_owner", signIn(server.profile))).toBe(
    mismatch(server.fingerprint, impostor.profile.pinnedServerIdentity),
  );
  await expectNothingHeard(impostor, { connections: 1 });
});

test("by taking over between the gate's probe and the request", async ({ client, server }) => {
  const change = changeCertificateDuring(server, "GET /api/health");
  expect(await client.failure("login_owner", signIn(server.profile))).toBe(notSent(`${server.baseUrl}/api/auth/login`));
  await change;
  await allClosed(server.listener);
  expect(server.listener.connections).toHaveLength(1);
  expect(requestLines(server)).toEqual(["GET /api/health"]);
});

test("by taking over between the ticket and the probe's WebSocket", async ({ client, server, session }) => {
  const change = changeCertificateDuring(server, "POST /api/auth/ws-ticket");
  expect(await client.failure("probe_websocket", session)).toBe(
    "TLS error: the server's certificate is not the pinned one",
  );
  await change;
  await allClosed(server.listener);
  expect(server.listener.connections).toHaveLength(2);
  expect(server.traffic.requestsTo("GET /ws/events")).toEqual([]);
});

test("by taking over between the ticket and the stream's WebSocket", async ({ startClient, server, session }) => {
  const client = startClient({ timings: { firstRetry: forever } });
  const change = changeCertificateDuring(server, "POST /api/auth/ws-ticket");
  await client.call("start_event_stream", session);
  await change;
  expect((await statuses(client, 2))[1]).toEqual([
    "degraded",
    "The live event stream could not connect to the server. TLS error: the server's certificate is not the pinned one",
    true,
    1,
  ]);
  await allClosed(server.listener);
  expect(server.listener.connections).toHaveLength(2);
  expect(server.traffic.requestsTo("GET /ws/events")).toEqual([]);
});

test("a probe reports the server that was asked, not the one it redirects to", async ({
  client,
  server,
  startPeer,
}) => {
  const front = await startPeer("tls", (socket, request) => {
    const location = server.baseUrl + request.split(" ")[1];
    socket.end(`HTTP/1.1 302 Found\r\nLocation: ${location}\r\nConnection: close\r\n\r\n`);
  });
  const probe = await client.commands.probe_server({ ...server.profile, baseUrl: front.profile.baseUrl });
  expect(probe).toMatchObject({ presentedFingerprint: front.profile.pinnedServerIdentity, trustState: "mismatch" });
});
