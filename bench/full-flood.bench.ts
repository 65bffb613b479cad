import { pour, streamConnection, textFrame } from "../tests/support/frames";
import { startStandIn } from "../tools/stand-in-server";
import { type Benchmark, median } from "./runner";
import { rssOfAll, watchMemory } from "./support/memory";
import { lastLineShown } from "./support/output";
import { inSignedInWindow } from "./support/signed-in";

const floodSeconds = 30;
const sampledSeconds = 5;

/** Console lines, a hundred to a write, for as long as the flood lasts. `sent.count` says how many have been made. */
function* consoleLines(sent: { count: number }) {
  const end = performance.now() + floodSeconds * 1000;
  for (let number = 0; performance.now() < end; sent.count = number) {
    const lines = Array.from({ length: 100 }, () => {
      const text = `LogChat: <SirWoolington> Anyone up for the tower boss after dinner? #${++number}`;
      const line = { id: `flood-${number}`, timestamp: new Date().toISOString(), source: "server", text };
      return textFrame(JSON.stringify({ type: "console.output", line }));
    });
    yield Buffer.concat(lines);
  }
}

const benchmark: Benchmark = async () => {
  const server = await startStandIn({ world: "demo" });
  try {
    const [before, after] = await inSignedInWindow(server, "console", async (window) => {
      const idle = await watchMemory(window, sampledSeconds, rssOfAll);
      const sent = { count: 0 };
      const [flooded] = await Promise.all([
        watchMemory(window, floodSeconds, rssOfAll),
        pour(streamConnection(server), consoleLines(sent)),
      ]);
      await lastLineShown(window, "Console lines", `#${sent.count}`);
      return [idle, flooded.slice(-sampledSeconds)];
    });
    return [
      {
        what: "memory after 30 s of live events at the server's full rate",
        against: "before the flood",
        unit: "MB",
        measured: median(after ?? []),
        baseline: median(before ?? []),
        limit: { atMost: 1.2 },
      },
    ];
  } finally {
    await server.close();
  }
};

export default benchmark;
