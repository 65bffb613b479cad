import { formatTimestamp, type Outage } from "../../shell";

/**
 * A stretch of time in which the live stream was down, so that rows sent meanwhile may be missing. It stands after the
 * newest row from before it, `after`, or before every row when there was none.
 */
export interface OutputGap extends Outage {
  after: string | null;
}

/**
 * Adds the gap of an outage after the newest of the rows held, and drops those of rows that have gone, which are no
 * longer where they stood. Outages with no row between them make one gap, so that they read as one line.
 */
export function withGap(gaps: readonly OutputGap[], rowIds: readonly string[], newest: string | null, outage: Outage) {
  const ids = new Set(rowIds);
  const held = gaps.filter(({ after }) => after === null || ids.has(after));
  const last = held.at(-1);
  if (last?.after !== newest) return [...held, { after: newest, ...outage }];
  return [...held.slice(0, -1), { ...last, to: outage.to }];
}

const at = (time: number) => formatTimestamp(new Date(time).toISOString());

/** The line that stands for a gap, followed by what the kind of row says of it. */
export const gapText = ({ from, to }: Outage, missing: string) =>
  `Live updates were down from ${at(from)} to ${at(to)}. ${missing}`;
