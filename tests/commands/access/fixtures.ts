import { expect } from "vitest";
import type { StandIn } from "../../../tools/stand-in-server";
import type { EventStreamStatus } from "../../../web/bridge/records.generated";
import type { Headless } from "../../support/headless";
import { Peer, type Script } from "../../support/peers";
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
