import { createHash } from "node:crypto";
import { expect } from "vitest";
import type { StandIn } from "../../../tools/stand-in-server";
import type { EventStreamStatus } from "../../../web/bridge/records.generated";
import type { Headless, HeadlessOptions } from "../../support/headless";
import { Peer, type Script, tunnelTo } from "../../support/peers";
import { test as base } from "../fixtures";

export const test = base.extend<{ startPeer: (transport: "tcp" | "tls", script?: Script) => Promise<Peer> }>({
  // biome-ignore lint/correctness/noEmptyPattern: Vitest reads a fixture's dependencies from this pattern.
  startPeer: async ({}, use) => {
    const peers: Peer[] = [];
    await use(async (transport, script) => {
      const peer = new Peer(transport, script);
      peers.push(peer);
      await peer.listen();
      return peer;
    });
    await Promise.all(peers.map((peer) => peer.close()));
  },
});

/** A wait that no test outlasts. */
export const forever = 3_600_000;

export const trustFirst =
  "Trust the server first so authenticated and setup actions use the accepted profile identity.";

export const mismatch = (saved: string | null, presented: string | null) =>
  `Pinned server identity mismatch. Saved identity ${saved}, presented identity ${presented}. Replace trust from Server Profiles before continuing.`;

/** Headers by which a server chooses what the client never offers, and the failures that they cause. */
export const notOffered: [headers: Record<string, string>, failure: string][] = [
  [
    { "Sec-WebSocket-Extensions": "permessage-deflate; client_max_window_bits" },
    "WebSocket protocol error: the server chose an extension that the client did not offer",
  ],
  [
    { "Sec-WebSocket-Protocol": "graphql-ws" },
    "WebSocket protocol error: the server chose a subprotocol that the client did not offer",
  ],
];

export const notSent = (url: string) => `error sending request for url (${url})`;

export const requestLines = (server: StandIn) =>
  server.traffic.requests.map(({ method, target }) => `${method} ${target}`);

export const allClosed = (listener: { openConnections: number }) => expect.poll(() => listener.openConnections).toBe(0);

export const statusEvent = "tarn-server-event-stream-status";

/** The stream's first statuses, once there are so many, each as its four values. */
export async function statuses(client: Headless, count: number) {
  await expect.poll(() => client.payloads(statusEvent).length).toBeGreaterThanOrEqual(count);
  return client.payloads<EventStreamStatus>(statusEvent).slice(0, count).map(Object.values);
}

/**
 * The time that the tests give the opening of an event socket: the product's own, which a loaded machine still meets
 * when the server does its part, so that a stalled opening is always caught at the step where the server stalls.
 */
export const connectLimitMs = 10_000;

type StartPeer = (transport: "tcp" | "tls", script?: Script) => Promise<Peer>;

/**
 * A server's answer to the opening handshake, sent a byte at a time, so slowly that it takes twice the limit: a client
 * that waited only for each byte in time would never give up.
 */
function trickleAcceptance(server: StandIn) {
  const held = server.traffic.override("GET /ws/events", { hold: true, once: true });
  void held.reached.then(({ connection: port, headers }) => {
    const connection = server.listener.connections.find((socket) => socket.remotePort === port);
    const accept = createHash("sha1")
      .update(`${headers["sec-websocket-key"]}258EAFA5-E914-47DA-95CA-C5AB0DC85B11`)
      .digest("base64");
    const head = `HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: ${accept}\r\n\r\n`;
    let sent = 0;
    const trickle = setInterval(
      () => {
        if (connection && !connection.destroyed && sent < head.length) connection.write(head.charAt(sent++));
        else clearInterval(trickle);
      },
      (2 * connectLimitMs) / head.length,
    );
  });
}

/**
 * Servers whose event socket never opens, though their tickets come: each arranges its fault for the next socket, and
 * gives the profile and the client's environment that meet it, along with the step at which the opening stalls.
 */
export const stalledOpenings: [
  what: string,
  step: string,
  arrange: (
    server: StandIn,
    startPeer: StartPeer,
  ) => Promise<{ profile: StandIn["profile"]; env?: HeadlessOptions["env"] }>,
][] = [
  [
    "never finishes the TLS handshake",
    "in the TLS handshake",
    async (server, startPeer) => {
      // The requests reach the server through a proxy, and the socket, which goes directly, a port that stays silent.
      const [silent, proxy] = [await startPeer("tcp"), await startPeer("tcp", tunnelTo(server.listener.port))];
      return {
        profile: { ...server.profile, baseUrl: `https://${silent.address}` },
        env: { HTTPS_PROXY: proxy.address },
      };
    },
  ],
  [
    "never answers the opening handshake",
    "waiting for the answer to the opening handshake",
    async (server) => {
      server.traffic.override("GET /ws/events", { hold: true, once: true });
      return { profile: server.profile };
    },
  ],
  [
    "trickles its answer to the opening handshake",
    "waiting for the answer to the opening handshake",
    async (server) => {
      trickleAcceptance(server);
      return { profile: server.profile };
    },
  ],
];

/** The failure of an opening that the test's limit ended at that step. */
export const openingTimedOut = (step: string) => `timed out after ${connectLimitMs / 1000} s ${step}`;
