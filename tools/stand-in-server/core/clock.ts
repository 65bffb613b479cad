export const minutes = 60_000;
export const hours = 60 * minutes;
export const days = 24 * hours;

/** Now, or some milliseconds from now, as the server writes times. */
export function timestamp(offsetMs = 0): string {
  return new Date(Date.now() + offsetMs).toISOString();
}

/**
 * Milliseconds between two steps of slow work. At 0 the work is over before its request is answered; at "manual" it
 * moves only when a test calls `step` or `settle`.
 */
export type Pace = number | "manual";

/** Slow work, such as a job or a start. Each `yield` is a state that the client gets to see. */
export type Work = Generator<void, void, void>;

export class Clock {
  private readonly running = new Set<Work>();
  private timer: NodeJS.Timeout | undefined;
  private currentPace: Pace = 0;

  set pace(pace: Pace) {
    this.currentPace = pace;
    this.schedule();
  }

  /** Runs the work up to its first `yield` now, and the rest step by step. */
  run(work: Work): void {
    if (!work.next().done) this.running.add(work);
    if (this.currentPace === 0) this.settle();
    if (!this.timer) this.schedule();
  }

  /** Moves everything that is under way one step on. */
  step(): void {
    for (const work of [...this.running]) if (work.next().done) this.running.delete(work);
  }

  /** Finishes everything that is under way. */
  settle(): void {
    while (this.running.size > 0) this.step();
  }

  private schedule(): void {
    clearTimeout(this.timer);
    this.timer = undefined;
    if (this.currentPace === "manual" || this.running.size === 0) return;
    this.timer = setTimeout(() => {
      this.step();
      this.schedule();
    }, this.currentPace);
  }
}
