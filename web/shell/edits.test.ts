import { expect, it } from "vitest";
import { keepEdits, standingConflicts } from "./edits";

const base = { serverName: "Base", expRate: 1, bIsPvP: false, publicPort: 8211 };
type Values = typeof base;

it.each<[string, Partial<Values>, Partial<Values>, Partial<Values>, (keyof Values)[]]>([
  ["nothing edited takes the newer revision whole", {}, { expRate: 2 }, { expRate: 2 }, []],
  [
    "an edit of a key that nobody else touched",
    { serverName: "Mine" },
    { expRate: 2 },
    { serverName: "Mine", expRate: 2 },
    [],
  ],
  [
    "an edit of a key that the newer revision changed too",
    { serverName: "Mine" },
    { serverName: "Theirs" },
    { serverName: "Mine" },
    ["serverName"],
  ],
  ["an edit back to the old value is no edit", { expRate: 1 }, { expRate: 3 }, { expRate: 3 }, []],
  [
    "a boolean and a number edited, the rest newer",
    { bIsPvP: true, publicPort: 8300 },
    { serverName: "Theirs", expRate: 0.5, publicPort: 9000 },
    { serverName: "Theirs", expRate: 0.5, bIsPvP: true, publicPort: 8300 },
    ["publicPort"],
  ],
  ["an edit to the value that the newer revision holds", { expRate: 2 }, { expRate: 2 }, { expRate: 2 }, []],
])("%s", (_case, edits, newer, expected, conflicts) => {
  expect(keepEdits(base, { ...base, ...edits }, { ...base, ...newer })).toEqual({
    values: { ...base, ...expected },
    conflicts,
  });
});

it("keeps a conflict over later revisions while the user's value stands against the newer one", () => {
  const theirs = { ...base, serverName: "Theirs" };
  const mine = { ...base, serverName: "Mine" };
  const once = keepEdits(base, mine, theirs);
  expect(keepEdits(theirs, once.values, { ...theirs, expRate: 2 }, once.conflicts).conflicts).toEqual(["serverName"]);
  expect(keepEdits(theirs, once.values, { ...theirs, serverName: "Mine" }, once.conflicts).conflicts).toEqual([]);
  expect(keepEdits(base, base, theirs, once.conflicts).conflicts).toEqual([]);
});

it("lets a conflict go once the typed value is the newer one again", () => {
  const newer = { ...base, serverName: "Theirs", expRate: 2 };
  const typed = { ...newer, serverName: "Theirs", expRate: 3 };
  expect(standingConflicts<Values>(["serverName", "expRate"], newer, typed)).toEqual(["expRate"]);
});
