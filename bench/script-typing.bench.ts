import type { WebElement } from "selenium-webdriver";
import { openEventEditor } from "../tests/support/event-editor";
import { Desktop } from "../tests/support/window";
import { type StandIn, startStandIn } from "../tools/stand-in-server";
import { type Benchmark, interleavedMedians } from "./runner";

/** A frame at 60 Hz. Below it a key press only waits for the display. */
const oneFrameMs = 17;

const block = [
  "SET local.message = lower(trim($player.name))",
  'IF starts_with(local.message, "a") THEN',
  '  log(format("Hello {0}, from {{global.name}}", local.message)) # greet',
  "END",
];

// The event's own time stamp comes from the X server's clock, which is not the page's.
// A message that is posted from a frame's callback arrives when that frame has been painted.
const timeKeyPresses = `addEventListener("keydown", () => {
  const pressedAt = performance.now();
  addEventListener("input", () => requestAnimationFrame(() => {
    const { port1, port2 } = new MessageChannel();
    port1.onmessage = () => paintTimes.push(performance.now() - pressedAt);
    port2.postMessage(null);
  }), { once: true });
}, (globalThis.paintTimes = [], true))`;

/** Gives a sampler of the milliseconds from a real key press until the frame that shows it has been painted. */
async function keyPressSampler(desktop: Desktop, server: StandIn, lines: number, definitions: number) {
  const script = Array.from({ length: lines }, (_, line) => block[line % block.length]).join("\n");
  server.events.add({ name: "Edited", script });
  for (let order = 1; order < definitions; order++) {
    server.events.add({ name: `Event ${order}`, order, description: "Greets the players who join." });
  }
  const window = await openEventEditor(desktop, server);
  await window.evaluate(timeKeyPresses);

  // At the script's start, where every key press outdates the colours of all that follows.
  async function pressKey() {
    await desktop.run("xdotool", "key", "1");
    return window.waitFor<number>("paintTimes.pop()");
  }

  // The first edit collapses the list, which is to be on show.
  await pressKey();
  await (await window.waitFor<WebElement>(`document.querySelector('[aria-label="Expand event list"]')`)).click();
  await window.waitFor(`document.querySelectorAll('.events-row').length === ${definitions}`);
  await window.evaluate("document.querySelector('.cm-content').focus()");
  return pressKey;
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
      { rounds: 41, warmUpRounds: 5 },
    );
    return [
      {
        what: "key press to paint, 2,000 lines and 500 events",
        against: "20 lines and 5 events",
        unit: "ms",
        measured: large,
        baseline: Math.max(small, oneFrameMs),
        limit: { atMost: 2 },
      },
    ];
  } finally {
    for (const desktop of desktops) await desktop.stop();
    for (const server of servers) await server.close();
  }
};

export default benchmark;
