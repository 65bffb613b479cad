import type { ClientWindow } from "../../tests/support/window";
import { type Comparison, percentile } from "../runner";

/** Ten keys a second, out of step with the frames so that presses fall on every part of one. */
const keyIntervalMs = 97;
export const frameMs = 17;

// A key event's time stamp is the X server's, so the wait for a busy page counts. WebKit shifts these stamps by a
// constant, which the quickest arrival so far reveals. A message posted from a frame's callback arrives when that frame
// has been laid out and painted.
const startWatching = `void addEventListener("keydown", globalThis.timeKeyPress ??= ({ timeStamp }) => {
  globalThis.quickestKeyPress = Math.min(globalThis.quickestKeyPress ?? Infinity, performance.now() - timeStamp);
  requestAnimationFrame(() => {
    const { port1, port2 } = new MessageChannel();
    port1.onmessage = () => {
      keyPressTimes.push(performance.now() - timeStamp);
      port1.close();
    };
    port2.postMessage(null);
  });
}, { capture: true }, globalThis.keyPressTimes = [])`;

/**
 * Presses real keys for about `seconds`, on whatever has the focus, and returns the milliseconds from each press to the
 * paint after it. `keys` are X names without modifiers ("a", "space", "BackSpace"), repeated as a whole. Take a
 * window's baseline first: it sets the clock for what follows.
 */
export async function keyPressToPaint(window: ClientWindow, keys: string[], seconds: number) {
  const rounds = Math.ceil((seconds * 1000) / keyIntervalMs / keys.length);
  const presses = Array.from({ length: rounds }, () => keys).flat();
  await window.evaluate(startWatching);
  await window.frame.press("--delay", String(keyIntervalMs), ...presses);
  await window.waitFor(`keyPressTimes.length >= ${presses.length}`);
  return window.evaluate<number[]>("keyPressTimes.map((time) => time - quickestKeyPress)");
}

/** The keys that type a word of small letters, and erase it again. */
export const typeAndErase = (word: string) => [...word, ...Array.from(word, () => "BackSpace")];

/** Compares the 95th percentiles. No page can answer faster than a frame, so the baseline counts as one at least. */
export function compareKeyPresses(
  row: Pick<Comparison, "what" | "against" | "limit"> & { measured: number[]; baseline: number[] },
): Comparison {
  const baseline = Math.max(frameMs, percentile(row.baseline, 95));
  return { ...row, unit: "ms", measured: percentile(row.measured, 95), baseline };
}
