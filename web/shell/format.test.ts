import { expect, test } from "vitest";
import { formatTimestamp, humanizeKey, normalizeWindowsPath } from "./format";

test("a timestamp is shown in local time, and what is none as it came", () => {
  const moment = "2026-03-29T01:30:05Z";
  expect(formatTimestamp(moment)).toBe(new Date(moment).toLocaleString());
  expect(["", null, "soon"].map(formatTimestamp)).toEqual(["n/a", "n/a", "soon"]);
});

test("a key becomes words", () => {
  expect(["-needs__re-start rCON", "", null].map(humanizeKey)).toEqual(["Needs Re Start RCON", "Unknown", "Unknown"]);
});

test.each([
  [String.raw`C:\Pal\Saved`, String.raw`C:\Pal\Saved`],
  [String.raw`C:\\Pal\\Saved`, String.raw`C:\Pal\Saved`],
  [String.raw`\\nas\\share`, String.raw`\\nas\share`],
  [String.raw`C:\\\Pal`, String.raw`C:\\Pal`],
])("the path %s is shown as %s", (path, shown) => {
  expect(normalizeWindowsPath(path)).toBe(shown);
});
