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
 * longer where they stood. Each outage is a gap of its own: one line for two would claim the time between them.
 */
export function withGap(gaps: readonly OutputGap[], rowIds: readonly string[], newest: string | null, outage: Outage) {
  const ids = new Set(rowIds);
  return [...gaps.filter(({ after }) => after === null || ids.has(after)), { after: newest, ...outage }];
}

const at = (time: number) => formatTimestamp(new Date(time).toISOString());

/** The line that stands for a gap, followed by what the kind of row says of it. */
export const gapText = ({ from, to }: Outage, missing: string) =>
  `Live updates were down from ${at(from)} to ${at(to)}. ${missing}`;
