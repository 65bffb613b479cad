import type { WebElement } from "selenium-webdriver";
import { openEventEditor } from "../tests/support/event-editor";
import { Desktop } from "../tests/support/window";
import { type StandIn, startStandIn } from "../tools/stand-in-server";
import { type Benchmark, interleavedMedians, percentile } from "./runner";
import { frameMs, keyPressToPaint } from "./support/key-press";

const block = [
  "SET local.message = lower(trim($player.name))",
  'IF starts_with(local.message, "a") THEN',
  '  log(format("Hello {0}, from {{global.name}}", local.message)) # greet',
  "END",
];

/** Gives a sampler of the milliseconds from a real key press until the frame that shows it has been painted. */
async function keyPressSampler(desktop: Desktop, server: StandIn, lines: number, definitions: number) {
  const script = Array.from({ length: lines }, (_, line) => block[line % block.length]).join("\n");
  server.events.add({ name: "Edited", script });
  for (let order = 1; order < definitions; order++) {
    server.events.add({ name: `Event ${order}`, order, description: "Greets the players who join." });
  }
  const window = await openEventEditor(desktop, server);

  // At the script's start, where every key press outdates the colours of all that follows.
  const pressKeys = async () => percentile(await keyPressToPaint(window, ["1"], 0.5), 50);

  // The first edit collapses the list, which is to be on show.
  await pressKeys();
  await (await window.waitFor<WebElement>(`document.querySelector('[aria-label="Expand event list"]')`)).click();
  // A long list draws its first part, and more only as the reader nears its end.
  await window.waitFor(`document.querySelectorAll('.events-row').length > 0`);
  await window.evaluate("document.querySelector('.cm-content').focus()");
  return pressKeys;
}

const benchmark: Benchmark = async () => {
  const servers = [await startStandIn(), await startStandIn()] as const;
  const desktops = [await Desktop.start({ keyring: true }), await Desktop.start({ keyring: true })] as const;
  try {
    const { large, small } = await interleavedMedians(
      {
        large: await keyPressSampler(desktops[0], servers[0], 2000, 500),
        small: await keyPressSampler(desktops[1], servers[1], 20, 5),
      },
      { rounds: 15, warmUpRounds: 2 },
    );
    return [
      {
        what: "key press to paint, 2,000 lines and 500 events",
        against: "20 lines and 5 events",
        unit: "ms",
        measured: large,
        baseline: Math.max(small, frameMs),
        limit: { atMost: 2 },
      },
    ];
  } finally {
    for (const desktop of desktops) await desktop.stop();
    for (const server of servers) await server.close();
  }
};

export default benchmark;
