import { expect } from "vitest";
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

test("closing ends with exit code 0 while the stream runs and a call waits", async ({ window, server, session }) => {
  await window.call("start_event_stream", session);
  await server.stream.connected();
  const held = server.traffic.override("GET /api/setup/status", { hold: true });
  await window.begin("probe_server", session);
  await held.reached;

  expect(await window.close()).toBe(0);
});
