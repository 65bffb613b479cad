import { setTimeout } from "node:timers/promises";

/** Only ends a wait that would never end. */
const patienceMs = 90_000;

/** Asks `probe` until it gives something truthy, and returns that. */
export async function until<Value>(what: string, probe: () => Value | false | Promise<Value | false>) {
  const deadline = Date.now() + patienceMs;
  while (Date.now() < deadline) {
    const value = await probe();
    if (value) return value;
    await setTimeout(20);
  }
  throw new Error(`Waited in vain for ${what}.`);
}
