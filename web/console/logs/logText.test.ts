import { expect, test } from "vitest";
import { appendLogText, blocksOf, dropOldestLines, emptyLogText, hasDroppedLines, type LogBlock } from "./logText";
import { searchLogChunk } from "./search";

const textOf = (blocks: readonly LogBlock[]) => blocks.map(({ text }) => text).join("");

const lines = Array.from({ length: 9000 }, (_, index) => `line ${index} ${index % 1000 ? "calm" : "ALARM alarm"}`);
const log = lines.map((line) => `${line}\r\n`).join("");

/** Chunks end anywhere: within a word, or between the two characters of a line end. */
function receive(text: string, chunkLength: number) {
  let held = emptyLogText;
  for (let at = 0; at < text.length; at += chunkLength) held = appendLogText(held, text.slice(at, at + chunkLength));
  return held;
}

test.each([7, 1001, log.length])("text that arrives %i characters at a time is kept and searched whole", (length) => {
  const held = receive(log, length);
  expect(held.closed.length).toBeGreaterThan(3);
  expect(held.closed.every(({ text }) => text.endsWith("\n"))).toBe(true);
  expect(textOf(blocksOf(held))).toBe(log);

  const { blocks, matchCount } = searchLogChunk(held, " Alarm ", true);
  expect(matchCount).toBe(9);
  expect(textOf(blocks)).toBe(lines.filter((line) => line.includes("ALARM")).join("\n"));
});

test("a search follows the text as it grows, and the query as it changes", () => {
  const before = receive(`${log}ala`, 1001);
  expect(searchLogChunk(before, "alarm", false).matchCount).toBe(9);
  const after = appendLogText(before, "rm");
  expect(searchLogChunk(after, "alarm", false)).toEqual({ blocks: blocksOf(after), matchCount: 10 });
  expect(searchLogChunk(after, "line 8999", false).matchCount).toBe(1);
  expect(searchLogChunk(after, "fire", true)).toEqual({ blocks: [], matchCount: 0 });
  expect(searchLogChunk(after, "  ", true)).toEqual({ blocks: blocksOf(after), matchCount: null });
});

test("the oldest lines are dropped whole, and only beyond the limit", () => {
  const held = receive(log, 1001);
  expect(hasDroppedLines(dropOldestLines(held, log.length))).toBe(false);

  const bounded = dropOldestLines(held, 60_000);
  const kept = textOf(blocksOf(bounded));
  expect(hasDroppedLines(bounded)).toBe(true);
  expect(log.endsWith(`\n${kept}`)).toBe(true);
  expect(kept.length).toBeGreaterThan(40_000);
  expect(kept.length).toBeLessThan(80_000);
});

test("text without line ends is bounded too, and no character is cut in two", () => {
  const endless = `x${"😀".repeat(200_000)}`;
  const held = receive(endless, 1001);
  expect(textOf(blocksOf(held))).toBe(endless);
  expect(held.closed.some(({ text }) => /\p{Surrogate}/u.test(text))).toBe(false);
  expect(textOf(blocksOf(dropOldestLines(held, 100_000))).length).toBeLessThan(170_000);
});
