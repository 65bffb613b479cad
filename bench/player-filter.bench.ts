import { press } from "../tests/support/desktop/page";
import { startStandIn } from "../tools/stand-in-server";
import type { Benchmark } from "./runner";
import { compareKeyPresses, keyPressToPaint, typeAndErase } from "./support/key-press";
import { inSignedInWindow } from "./support/signed-in";

const syllables = ["ma", "ri", "go", "ld", "ka", "to", "ne", "su", "vi", "ar"];

/** Names made so that each letter of "marigo" narrows the roster, and none empties it. */
const nameOf = (number: number) =>
  [...String(number + 210).padStart(4, "0")]
    .reverse()
    .map((digit) => syllables[Number(digit)])
    .join("");

async function typeIntoFilter(playerCount: number) {
  const server = await startStandIn({ world: "running" });
  for (let number = 0; number < playerCount; number++) server.players.add({ name: nameOf(number) });
  try {
    return await inSignedInWindow(server, "players", async (window) => {
      await window.waitFor("document.querySelector('.player-row') !== null");
      await press(window, "Show filters");
      await window.evaluate("document.querySelector('.players-filters input').focus()");
      return keyPressToPaint(window, typeAndErase("marigo"), 10);
    });
  } finally {
    await server.close();
  }
}

const benchmark: Benchmark = async () => [
  compareKeyPresses({
    what: "key press to paint in the filter of 5,000 players, p95",
    against: "50 players",
    baseline: await typeIntoFilter(50),
    measured: await typeIntoFilter(5000),
    limit: { atMost: 3 },
  }),
];

export default benchmark;
