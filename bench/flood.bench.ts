import { setTimeout } from "node:timers/promises";
import type { ClientWindow } from "../tests/support/window";
import { type StandIn, startStandIn } from "../tools/stand-in-server";
import { type Benchmark, type Comparison, median } from "./runner";
import { compareKeyPresses, keyPressToPaint, typeAndErase } from "./support/key-press";
import { watchMemory } from "./support/memory";
import { lastLineShown } from "./support/output";
import { inSignedInWindow } from "./support/signed-in";

const floodSeconds = 30;
const idleSeconds = 15;

interface Flood {
  name: string;
  route: string;
  /** The placeholder of the box that is typed into, and the label of the output. */
  box: string;
  output: string;
  eventsPerSecond: number;
  /** The event with this number. Its text ends with `mark`. */
  event: (server: StandIn, number: number, mark: string) => object;
}

const chat = "LogChat: <SirWoolington> Anyone up for the tower boss after dinner?";

const floods: Flood[] = [
  {
    name: "2,000 console lines a second",
    route: "console",
    box: "ShowPlayers",
    output: "Console lines",
    eventsPerSecond: 2000,
    event: (_server, number, mark) => ({
      type: "console.output",
      line: { id: `flood-${number}`, timestamp: new Date().toISOString(), source: "server", text: `${chat} ${mark}` },
    }),
  },
  {
    name: "1 MB of log tail a second",
    route: "logs",
    box: "Search the selected log chunk",
    output: "Log lines",
    eventsPerSecond: 1000,
    event: (server, _number, mark) => ({
      type: "logs.tail_chunk",
      logId: server.logs.files.find(({ isActive }) => isActive)?.id,
      content: `${`[${new Date().toISOString()}] ${chat}`.padEnd(99 - mark.length)}${mark}\n`.repeat(10),
    }),
  },
];

const markOf = (number: number) => `#${number}`;

/** Sends the events evenly, catching up when this process was kept waiting. Returns the number of the last. */
async function pour(server: StandIn, { eventsPerSecond, event }: Flood) {
  const start = performance.now();
  const total = eventsPerSecond * floodSeconds;
  for (let sent = 0; sent < total; await setTimeout(2)) {
    const due = Math.min(total, ((performance.now() - start) * eventsPerSecond) / 1000);
    while (sent < due) server.emit(event(server, ++sent, markOf(sent)));
  }
  return total;
}

async function measure(window: ClientWindow, server: StandIn, flood: Flood): Promise<Comparison[]> {
  const keys = typeAndErase("tower");
  await window.evaluate("document.querySelector(arguments[0]).focus()", `[placeholder="${flood.box}"]`);
  const idle = await keyPressToPaint(window, keys, idleSeconds);
  const [flooded, memory, last] = await Promise.all([
    keyPressToPaint(window, keys, floodSeconds - 1),
    watchMemory(window, floodSeconds),
    pour(server, flood),
  ]);
  await lastLineShown(window, flood.output, markOf(last));

  return [
    compareKeyPresses({
      what: `key press to paint, ${flood.name}`,
      against: "the idle page",
      measured: flooded,
      baseline: idle,
      limit: { atMost: 2 },
    }),
    {
      what: `memory in the last 10 s, ${flood.name}`,
      against: "the 10 s before",
      unit: "MB",
      measured: median(memory.slice(-10)),
      baseline: median(memory.slice(-20, -10)),
      limit: { atMost: 1.2 },
    },
  ];
}

const benchmark: Benchmark = async () => {
  const comparisons: Comparison[] = [];
  for (const flood of floods) {
    const server = await startStandIn({ world: "demo" });
    try {
      comparisons.push(...(await inSignedInWindow(server, flood.route, (window) => measure(window, server, flood))));
    } finally {
      await server.close();
    }
  }
  return comparisons;
};

export default benchmark;
