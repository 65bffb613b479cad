import { readFileSync } from "node:fs";
import type { Socket } from "node:net";
import { expect } from "vitest";
import type { StandIn } from "../../tools/stand-in-server";
import { pour, streamConnection, textFrame } from "../support/frames";
import { boundMemory, residentBytes } from "../support/memory";
import { until } from "../support/until";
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

test("a page that replaces another gets the events from its start, whether the last one waited or was busy", async ({
  window,
  server,
  session,
}) => {
  await window.call("plugin:event|listen", { event: "tarn-server-event" });
  await window.call("start_event_stream", session);
  await server.stream.connected();
  let sent = 0;
  const emit = (count: number, size: number) => {
    for (const end = sent + count; sent < end; sent++) server.emit({ index: sent, text: "x".repeat(size) });
  };
  const replacePage = async (path: string) => {
    await window.evaluate("void location.assign(arguments[0])", path);
    await window.waitFor("location.pathname === arguments[0] && document.readyState === 'complete'", path);
  };
  const heard = () => window.evaluate<number[]>("batches.flat().flatMap(({ index }) => index ?? [])");

  // The page that leaves has asked for events and has none yet. The next page, which does not listen at once, gets
  // what came meanwhile when it does.
  await replacePage("/favicon.svg");
  emit(100, 10);
  const connection = streamConnection(server);
  await until("the client to read them", () => connection.writableLength + bytesInTransit(connection) === 0);
  await collectBatches(window);
  await window.call("plugin:event|listen", { event: "tarn-server-event" });
  await window.waitFor(`batches.flat().length >= ${sent}`);
  expect(await heard()).toEqual(Array.from({ length: sent }, (_, index) => index));

  // More than the window holds at once, so that batches are handed to the page that leaves, and wait for the next.
  emit(2000, 1000);
  await replacePage("/index.html");
  await collectBatches(window);
  server.emit({ mark: true });
  await window.waitFor("batches.flat().some((event) => event.mark)");
  const indices = await heard();
  expect(indices).toEqual(indices.map((_, position) => (indices[0] ?? 0) + position));
  expect(indices.at(-1)).toBe(sent - 1);
});

/** The rows of the kernel's table for a connection on loopback, one for each of its ends. */
function connectionRows(connection: Socket) {
  const ports = [connection.localPort ?? 0, connection.remotePort ?? 0];
  const rows = readFileSync("/proc/net/tcp", "utf8").trim().split("\n").slice(1);
  return rows
    .map((row) => row.trim().split(/\s+/))
    .filter(([, local, remote]) => ports.every((port) => [local, remote].some((end) => end?.endsWith(hex(port)))));
}

const hex = (port: number) => `:${port.toString(16).toUpperCase().padStart(4, "0")}`;

/** What the kernel holds of a connection, at both of its ends and in both directions. */
const bytesInTransit = (connection: Socket) =>
  connectionRows(connection)
    .flatMap(([, , , , queues]) => queues?.split(":") ?? [])
    .reduce((sum, queue) => sum + Number.parseInt(queue, 16), 0);

/** The most that the kernel holds of a connection: a full receive buffer at one end, and a full send buffer. */
const kernelMost = () =>
  ["tcp_rmem", "tcp_wmem"]
    .map((name) => Number(readFileSync(`/proc/sys/net/ipv4/${name}`, "utf8").trim().split(/\s+/)[2]))
    .reduce((sum, most) => sum + most, 0);

/** Whether the server's end has data to send and the client's window is shut: its persist timer runs. */
const windowShut = (connection: Socket) =>
  connectionRows(connection).some(
    ([, local, , , , timer]) => local?.endsWith(hex(connection.localPort ?? 0)) && timer?.startsWith("04:"),
  );

/** Takes the events from the page, and counts the server's, noting whether each came in its turn. */
async function countEvents(window: ClientWindow, server: StandIn, session: object) {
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
  return streamConnection(server);
}

/** Numbered events of 16 kB each, as frames. */
const floodFrames = (count: number) =>
  Array.from({ length: count }, (_, index) =>
    textFrame(JSON.stringify({ index, text: "x".repeat(16_000 - String(index).length) })),
  );

test("a page that falls behind slows the server down, and still gets every event", async ({
  window,
  server,
  session,
}) => {
  const connection = await countEvents(window, server, session);
  // More than the kernel and the client's bound can take in together.
  const count = Math.ceil((kernelMost() + 4_000_000) / 16_000);
  const frames = floodFrames(count);
  let written = 0;
  const counted = function* () {
    for (const frame of frames) {
      written += frame.length;
      yield frame;
    }
  };
  // While the page takes nothing, what the server has written and the kernel does not hold is the client's.
  const held = () => written - connection.writableLength - bytesInTransit(connection);

  const thaw = await window.freezePage();
  try {
    let settled = false;
    const poured = pour(connection, counted()).finally(() => {
      settled = true;
    });
    // A failure shows where it is awaited, after the thaw.
    poured.catch(() => {});
    // Held until the client has filled its megabyte for the page and stopped reading, so that the kernel has shut its
    // window. Only a client that read on can take the whole flood.
    await until("the client to stop reading", () => settled || (windowShut(connection) && held() >= 1 << 20));
    // Its megabyte, the batch under way and the message being read.
    expect(held(), "bytes held by the client while the page takes none").toBeLessThan(2_000_000);
    thaw();
    await poured;
  } finally {
    thaw();
  }

  await window.waitFor(`received === ${count}`);
  expect(await window.evaluate("inOrder")).toBe(true);
});

test("the window keeps nothing of the batches that it has handed to the page", async ({ window, server, session }) => {
  const connection = await countEvents(window, server, session);
  // A window that kept them would hold the whole flood, a few hundred batches.
  boundMemory(window.process.pid, 1 << 30);
  const before = residentBytes(window.process.pid);
  const count = 2000;
  await pour(connection, floodFrames(count));
  await window.waitFor(`received === ${count}`);
  expect(await window.evaluate("inOrder")).toBe(true);
  expect(residentBytes(window.process.pid) - before, "the growth of the window's memory").toBeLessThan(12_000_000);
});

test("an event too large for the memory that is left ends its connection with a word, and the stream comes back", async ({
  window,
  server,
  session,
}) => {
  await window.evaluate(`void Object.defineProperty(__TARN_BRIDGE__, "onEvents", {
    get: () => (events) => heard.push(...events),
    set() {},
  }, globalThis.heard = [])`);
  for (const event of ["tarn-server-event", "tarn-server-event-stream-status"])
    await window.call("plugin:event|listen", { event });
  await window.call("start_event_stream", session);
  const socket = await server.stream.connected();

  // Far less than the event, which the client can then never hold, however it keeps it.
  boundMemory(window.process.pid, 32 << 20);
  socket.send(JSON.stringify("x".repeat(60 << 20)));
  const detail = "The live event stream disconnected unexpectedly. out of memory";
  const since = "heard.slice(heard.findIndex(({ payload }) => payload?.detail === arguments[0]) + 1)";
  const connectedAgain = `heard.some(({ payload }) => payload?.detail === arguments[0]) &&
    ${since}.some(({ payload }) => payload?.state === "connected")`;
  // A client that fell silent would never say so: the wait is bounded by the stream's first retry and a margin.
  await expect.poll(() => window.evaluate(connectedAgain, detail), { timeout: 15_000 }).toBe(true);

  server.emit({ heard: true });
  await window.waitFor(`${since}.some(({ event, payload }) => event === "tarn-server-event" && payload.heard)`, detail);
});

test("closing ends with exit code 0 while the stream runs and a call waits", async ({ window, server, session }) => {
  await window.call("start_event_stream", session);
  await server.stream.connected();
  const held = server.traffic.override("GET /api/setup/status", { hold: true });
  await window.begin("probe_server", session);
  await held.reached;

  expect(await window.close()).toBe(0);
});
