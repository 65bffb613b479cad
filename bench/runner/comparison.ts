/** One row of the table: two figures taken side by side in one run, and what their ratio may be. */
export interface Comparison {
  what: string;
  /** What the baseline is a figure of: "Node https", "a blank page". */
  against: string;
  unit: string;
  measured: number;
  baseline: number;
  limit: { atMost: number } | { atLeast: number };
}

/** The default export of a `*.bench.ts` file. It cleans up after itself, and throws when a result is wrong. */
export type Benchmark = () => Promise<Comparison[]>;

export const ratioOf = ({ measured, baseline }: Comparison) => measured / baseline;

export function isWithinLimit(comparison: Comparison) {
  const { limit } = comparison;
  return "atMost" in limit ? ratioOf(comparison) <= limit.atMost : ratioOf(comparison) >= limit.atLeast;
}
