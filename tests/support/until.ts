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

/**
 * Waits for `promise` as long as it may take on a busy machine, and no longer: a fault that would leave it unsettled
 * then fails the test in seconds, and names what did not come.
 */
export async function within<Value>(seconds: number, what: string, promise: Promise<Value>): Promise<Value> {
  let timer: NodeJS.Timeout | undefined;
  const late = new Promise<never>((_, reject) => {
    timer = globalThis.setTimeout(() => reject(new Error(`Waited ${seconds} s in vain for ${what}.`)), seconds * 1000);
  });
  try {
    return await Promise.race([promise, late]);
  } finally {
    clearTimeout(timer);
  }
}
