import { readdirSync, readlinkSync } from "node:fs";
import { expect } from "vitest";
import type { RouteName, StandIn } from "../../../tools/stand-in-server";
import type { Headless } from "../../support/headless";
import { allClosed, forever, statuses, test } from "./fixtures";

const holdNext = (server: StandIn, route: RouteName) => server.traffic.override(route, { hold: true, once: true });

const ticketTokens = (server: StandIn) =>
  server.traffic.requestsTo("POST /api/auth/ws-ticket").map(({ headers }) => headers.authorization);

/** Asks the client's side: a server that holds a connection back does not read, and so would not see it close. */
function openSockets({ pid }: Headless) {
  const descriptors = readdirSync(`/proc/${pid}/fd`).filter((descriptor) => Number(descriptor) > 2);
  return descriptors.filter((descriptor) => readlinkSync(`/proc/${pid}/fd/${descriptor}`).startsWith("socket:"));
}

/** Exactly one stream runs: the server holds one connection, and an event arrives once. */
async function expectOneStream(client: Headless, server: StandIn) {
  await expect.poll(() => [server.listener.openConnections, server.stream.sockets.length]).toEqual([1, 1]);
  server.emit("first");
  server.emit("last");
  await client.waitForEvent("tarn-server-event", (event) => event === "last");
  expect(client.payloads("tarn-server-event")).toEqual(["first", "last"]);
}

/** Each arranges for the stream to get stuck, and resolves once it is. */
const stages: Record<string, (server: StandIn, client: Headless) => Promise<unknown>> = {
  "a request": (server) => holdNext(server, "POST /api/auth/ws-ticket").reached,
  "the connect": (server) => holdNext(server, "GET /ws/events").reached,
  "a read": (_, client) => statuses(client, 2),
  "a flood": async (server, client) => {
    await server.stream.connected();
    for (let count = 0; count < 20_000; count++) server.emit(count);
    await client.waitForEvent("tarn-server-event");
  },
  "the back-off": (server, client) => {
    server.traffic.override("GET /ws/events", { status: 503 });
    return statuses(client, 2);
  },
};

test.for(Object.entries(stages))("a stop during %s is final", async ([, reach], { startClient, server, session }) => {
  const client = startClient({ timings: { request: forever, firstRetry: forever } });
  await Promise.all([reach(server, client), client.call("start_event_stream", session)]);

  await client.call("stop_event_stream");
  const emitted = client.events.length;
  await expect.poll(() => openSockets(client)).toEqual([]);
  await client.finish();
  expect(client.events).toHaveLength(emitted);
});

test.for(Object.entries(stages))(
  "the program exits cleanly during %s",
  async ([, reach], { client, server, session }) => {
    await Promise.all([reach(server, client), client.call("start_event_stream", session)]);
    await client.finish();
  },
);

test("a start replaces the running stream, unless it fails its checks", async ({ client, server, session }) => {
  await client.call("start_event_stream", session);
  await statuses(client, 2);
  await client.call("start_event_stream", session);
  await statuses(client, 4);

  const failureWithPin = (pinnedServerIdentity: string | null) =>
    client.failure("start_event_stream", { ...session, profile: { ...server.profile, pinnedServerIdentity } });
  expect(await failureWithPin("other")).toBe(
    "Pinned server identity mismatch. Replace trust before starting the live event stream.",
  );
  expect(await failureWithPin(null)).toBe(
    "Trust the server first so the live event stream uses the accepted profile identity.",
  );
  await expectOneStream(client, server);
  expect(ticketTokens(server)).toHaveLength(2);
});

test("a start whose probe is slow does not replace a newer one", async ({ client, server, session }) => {
  const probe = holdNext(server, "GET /api/health");
  const older = client.call("start_event_stream", { ...session, accessToken: "older" });
  await probe.reached;
  await client.call("start_event_stream", session);
  probe.release();
  expect(await older).toBeNull();
  await expectOneStream(client, server);
  expect(ticketTokens(server)).toEqual([`Bearer ${session.accessToken}`]);
});

test("a stop overtakes a start that is still probing, but not a later one", async ({ client, server, session }) => {
  const probe = holdNext(server, "GET /api/health");
  const start = client.call("start_event_stream", { ...session, accessToken: "overtaken" });
  expect(await client.call("stop_event_stream")).toBeNull();
  probe.release();
  await start;
  await allClosed(server.listener);
  expect(client.events).toEqual([]);

  await client.call("start_event_stream", session);
  await expectOneStream(client, server);
  expect(ticketTokens(server)).toEqual([`Bearer ${session.accessToken}`]);
});
