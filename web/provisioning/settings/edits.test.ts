import { expect, it } from "vitest";
import { carryEdits } from "./edits";

const base = { serverName: "Base", expRate: 1, bIsPvP: false, publicPort: 8211 };

it.each([
  ["nothing edited takes the newer revision whole", {}, { expRate: 2 }, { expRate: 2 }],
  [
    "an edit of a key that nobody else touched",
    { serverName: "Mine" },
    { expRate: 2 },
    { serverName: "Mine", expRate: 2 },
  ],
  [
    "an edit of a key that the newer revision changed too",
    { serverName: "Mine" },
    { serverName: "Theirs" },
    { serverName: "Mine" },
  ],
  ["an edit back to the old value is no edit", { expRate: 1 }, { expRate: 3 }, { expRate: 3 }],
  [
    "a boolean and a number edited, the rest newer",
    { bIsPvP: true, publicPort: 8300 },
    { serverName: "Theirs", expRate: 0.5 },
    { serverName: "Theirs", expRate: 0.5, bIsPvP: true, publicPort: 8300 },
  ],
  ["an edit to the value that the newer revision holds", { expRate: 2 }, { expRate: 2 }, { expRate: 2 }],
])("%s", (_case, edits, newer, expected) => {
  expect(carryEdits(base, { ...base, ...edits }, { ...base, ...newer })).toEqual({ ...base, ...expected });
});
