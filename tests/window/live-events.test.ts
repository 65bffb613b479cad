import { readFileSync } from "node:fs";
import { expect } from "vitest";
import { pour, streamConnection, textFrame } from "../support/frames";
import type { ClientWindow } from "../support/window";
import { test } from "./fixtures";

/** Takes the events from the page, and keeps the server's, batch by batch. */
const collectBatches = (window: ClientWindow) =>
  window.evaluate(`void Object.defineProperty(__TARN_BRIDGE__, "onEvents", {
    get: () => (events) => batches.push(events.filter(({ event }) => event === "tarn-server-event").map((e) => e.payload)),
    set() {},
  }, globalThis.batches = [])`);

test("a flood of events arrives whole, in order and in batches", async ({ window, server, session }) => {
  await collectBatches(window);
  await window.call("plugin:event|listen", { event: "tarn-server-event" });
  await window.call("start_event_stream", session);
  await server.stream.connected();

  const count = 20_000;
  const text = '\0\u2028"</script>😀';
  for (let index = 0; index < count; index++) server.emit({ type: "flood", index, text });

  await window.waitFor(`batches.flat().length >= ${count}`);
  const inOrder =
    "batches.flat().every((event, index) => event.index === index && event.text === JSON.parse(arguments[0]))";
  expect(await window.evaluate(inOrder, JSON.stringify(text))).toBe(true);
  expect(await window.evaluate<number>("batches.length")).toBeLessThan(count);
});

/** What the kernel holds of a connection on loopback, at both of its ends and in both directions. */
function bytesInTransit(ports: number[]) {
  const rows = readFileSync("/proc/net/tcp", "utf8").trim().split("\n").slice(1);
  return rows
    .map((row) => row.trim().split(/\s+/))
    .filter(([, local, remote]) => ports.every((port) => [local, remote].some((end) => end?.endsWith(hex(port)))))
    .flatMap(([, , , , queues]) => queues?.split(":") ?? [])
    .reduce((sum, queue) => sum + Number.parseInt(queue, 16), 0);
}

const hex = (port: number) => `:${port.toString(16).toUpperCase().padStart(4, "0")}`;

test("a page that falls behind slows the server down, and still gets every event", async ({
  window,
  server,
  session,
}) => {
  await window.evaluate(`void Object.defineProperty(__TARN_BRIDGE__, "onEvents", {
    get: () => (events) => {
      for (const { event, payload } of events)
        if (event === "tarn-server-event") globalThis.inOrder &&= payload.index === globalThis.received++;
    },
    set() {},
  }, Object.assign(globalThis, { received: 0, inOrder: true }))`);
  await window.call("plugin:event|listen", { event: "tarn-server-event" });
  await window.call("start_event_stream", session);
  await server.stream.connected();
  const connection = streamConnection(server);

  const count = 2000;
  const frames = Array.from({ length: count }, (_, index) =>
    textFrame(JSON.stringify({ index, text: "x".repeat(16_000 - String(index).length) })),
  );
  await pour(connection, frames);

  // Once the last event has left the server, the client may hold little more than its own bound.
  const transit = bytesInTransit([connection.localPort ?? 0, connection.remotePort ?? 0]);
  const delivered = await window.evaluate<number>("received");
  const held = (count - delivered) * (frames[0]?.length ?? 0) - transit;
  expect(held).toBeLessThan(4_000_000);

  await window.waitFor(`received === ${count}`);
  expect(await window.evaluate("inOrder")).toBe(true);
});

test("closing ends with exit code 0 while the stream runs and a call waits", async ({ window, server, session }) => {
  await window.call("start_event_stream", session);
  await server.stream.connected();
  const held = server.traffic.override("GET /api/setup/status", { hold: true });
  await window.begin("probe_server", session);
  await held.reached;

  expect(await window.close()).toBe(0);
});
