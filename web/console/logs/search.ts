import { blocksOf, type LogBlock, type LogText } from "./logText";

export interface LogSearchResult {
  /** What to show. */
  blocks: readonly LogBlock[];
  /** Null without a query. */
  matchCount: number | null;
}

/** A block never changes, so a growing log need be searched only where it has grown. */
function rememberingLastQuery<Result>(search: (block: LogBlock, query: string) => Result) {
  const results = new WeakMap<LogBlock, { query: string; result: Result }>();
  return (block: LogBlock, query: string) => {
    const known = results.get(block);
    if (known?.query === query) return known.result;
    const result = search(block, query);
    results.set(block, { query, result });
    return result;
  };
}

/** Kept, or each typed letter would leave megabytes of garbage. */
const lowerCased = new WeakMap<LogBlock, string>();

// It runs over megabytes for each typed letter, and splitting them into lines would take several times as long.
const countMatchingLines = rememberingLastQuery((block, query) => {
  const text = lowerCased.get(block) ?? block.text.toLowerCase();
  lowerCased.set(block, text);
  let count = 0;
  for (let at = text.indexOf(query); at >= 0; count++) {
    const lineEnd = text.indexOf("\n", at);
    at = lineEnd < 0 ? -1 : text.indexOf(query, lineEnd + 1);
  }
  return count;
});

const keepMatchingLines = rememberingLastQuery(({ index, text }, query): LogBlock => {
  const lines = text.split(/\r?\n/).filter((line) => line.toLowerCase().includes(query));
  return { index, text: `${lines.join("\n")}\n` };
});

/** The matching lines are joined by line ends, and none follows the last: a copied result ends with its last line. */
function joinedLines(blocks: LogBlock[]) {
  const last = blocks.at(-1);
  return last ? [...blocks.slice(0, -1), { index: last.index, text: last.text.slice(0, -1) }] : blocks;
}

export function searchLogChunk(content: LogText, searchText: string, matchesOnly: boolean): LogSearchResult {
  const query = searchText.trim().toLowerCase();
  const blocks = blocksOf(content);
  if (!query) return { blocks, matchCount: null };

  const matching = blocks.filter((block) => countMatchingLines(block, query) > 0);
  return {
    blocks: matchesOnly ? joinedLines(matching.map((block) => keepMatchingLines(block, query))) : blocks,
    matchCount: matching.reduce((sum, block) => sum + countMatchingLines(block, query), 0),
  };
}
