import { expect, test } from "vitest";
import { withGap } from "./gaps";

const first = { from: 1_000, to: 2_000 };
const second = { from: 3_000, to: 4_000 };

test("two outages after the same newest row are two gaps, each with its own times", () => {
  const once = withGap([], ["a", "b"], "b", first);
  expect(withGap(once, ["a", "b"], "b", second)).toEqual([
    { after: "b", ...first },
    { after: "b", ...second },
  ]);
  // Before any row as well.
  expect(withGap(withGap([], [], null, first), [], null, second)).toEqual([
    { after: null, ...first },
    { after: null, ...second },
  ]);
});

test("the gap of a row that has gone goes with it", () => {
  const gaps = withGap(withGap([], [], null, first), ["a"], "a", second);
  expect(withGap(gaps, ["c"], "c", { from: 5_000, to: 6_000 }).map(({ after }) => after)).toEqual([null, "c"]);
});
