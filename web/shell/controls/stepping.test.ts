import { expect, it } from "vitest";
import { formatSettingNumber, readNumber, stepSettingNumber } from "./stepping";

it.each([
  [1, "0.000001", 1, "1.000001"],
  [0.2, "0.1", 1, "0.3"],
  [8211, undefined, 1, "8212"],
  [0, "1", -1, "-1"],
  [12.5, undefined, 1, "13.5"],
] as const)("steps %d by %s in direction %d to %s", (value, step, direction, shown) => {
  const stepped = stepSettingNumber(value, step, direction);
  expect(stepped).toBe(Number(shown));
  expect(formatSettingNumber(stepped, step)).toBe(shown);
});

it("reads no number from an unfinished or unreadable entry", () => {
  for (const entry of ["", " ", "-", ".", "-.", "1e", "1,5", "1e999"]) expect(readNumber(entry), entry).toBeUndefined();
  expect([" 2.", "-.5", "0"].map(readNumber)).toEqual([2, -0.5, 0]);
});
