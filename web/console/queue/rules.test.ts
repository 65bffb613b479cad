import { expect, test } from "vitest";
import { appendConsoleLine, keptConsoleLine } from "./rules";

const line = (text: string) => ({ id: "l", timestamp: "", source: "rcon", text });
const emoji = "\u{1F600}";

test.each([
  ["an ordinary line", "Saved.", "Saved.", 0],
  ["a line of exactly the longest length", "a".repeat(20_000), "a".repeat(20_000), 0],
  ["a longer line", "a".repeat(20_001), "a".repeat(20_000), 1],
  ["a character whose halves the end would split", `${"a".repeat(19_999)}${emoji}b`, "a".repeat(19_999), 3],
  ["a character that ends at the end", `${"a".repeat(19_998)}${emoji}b`, `${"a".repeat(19_998)}${emoji}`, 1],
])("%s keeps the start of its text and counts the rest", (_, text, kept, omitted) => {
  expect(keptConsoleLine(line(text))).toEqual({ ...line(kept), omitted });
});

test("200 lines are kept, the newest cut as well", () => {
  let lines = [keptConsoleLine(line("first"))];
  for (let number = 0; number < 200; number++) lines = appendConsoleLine(lines, line("b".repeat(1_000_000)));
  expect(lines).toHaveLength(200);
  expect(lines.reduce((length, { text }) => length + text.length, 0)).toBe(4_000_000);
});
