import { setTimeout } from "node:timers/promises";
import type { ClientWindow } from "../../tests/support/window";
import { processTree, pssMegabytes, rssMegabytes } from "../runner";

/** The resident memory of each process, summed. Unlike the proportional figure, it does not move with other programs. */
export const rssOfAll = (pids: readonly number[]) => pids.reduce((sum, pid) => sum + rssMegabytes(pid), 0);

/** The memory of the whole program, by default its proportional set size, once a second for so many seconds. */
export async function watchMemory(window: ClientWindow, seconds: number, figure = pssMegabytes) {
  const pids = processTree(window.process.pid);
  const start = performance.now();
  const samples: number[] = [];
  for (let second = 1; second <= seconds; second++) {
    await setTimeout(Math.max(0, start + second * 1000 - performance.now()));
    samples.push(figure(pids));
  }
  return samples;
}
