/** The smallest sample that at least `percent` of the samples do not exceed. */
export function percentile(samples: readonly number[], percent: number) {
  const rank = Math.max(1, Math.ceil((samples.length * percent) / 100));
  const sample = samples.toSorted((a, b) => a - b)[rank - 1];
  if (sample === undefined) throw new Error("Nothing was sampled.");
  return sample;
}

export const median = (samples: readonly number[]) => percentile(samples, 50);

export async function millisecondsOf(action: () => Promise<unknown>) {
  const start = performance.now();
  await action();
  return performance.now() - start;
}

/**
 * The median figure of each sampler. They take turns, in an order that reverses every round, so that a change in the
 * machine's load falls on all of them alike. The warm-up rounds are not counted.
 */
export async function interleavedMedians<Name extends string>(
  samplers: Record<Name, () => Promise<number>>,
  { rounds, warmUpRounds = 1 }: { rounds: number; warmUpRounds?: number },
) {
  const series = Object.entries<() => Promise<number>>(samplers).map(([name, take]) => {
    const samples: number[] = [];
    return { name, take, samples };
  });
  for (let round = -warmUpRounds; round < rounds; round++) {
    for (const { take, samples } of series.reverse()) {
      const sample = await take();
      if (round >= 0) samples.push(sample);
    }
  }
  // Object.fromEntries forgets that its keys are the samplers' names.
  return Object.fromEntries(series.map(({ name, samples }) => [name, median(samples)])) as Record<Name, number>;
}
