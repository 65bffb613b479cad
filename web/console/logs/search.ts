import { blocksOf, type LogBlock, type LogText } from "./logText";

export interface LogSearchResult {
  /** What to show. */
  blocks: readonly LogBlock[];
  /** Null without a query. */
  matchCount: number | null;
}

interface BlockMatches {
  query: string;
  count: number;
  /** The block with its matching lines alone. */
  block: LogBlock;
}

/** A block never changes, so a growing log is searched only where it has grown. */
const lastMatches = new WeakMap<LogBlock, BlockMatches>();

function matchesIn(block: LogBlock, query: string) {
  const known = lastMatches.get(block);
  if (known?.query === query) return known;

  const contains = (text: string) => text.toLowerCase().includes(query);
  const lines = contains(block.text) ? block.text.split(/\r?\n/).filter(contains) : [];
  const matches = { query, count: lines.length, block: { index: block.index, text: `${lines.join("\n")}\n` } };
  lastMatches.set(block, matches);
  return matches;
}

export function searchLogChunk(content: LogText, searchText: string, matchesOnly: boolean): LogSearchResult {
  const query = searchText.trim().toLowerCase();
  const blocks = blocksOf(content);
  if (!query) return { blocks, matchCount: null };

  const found = blocks.map((block) => matchesIn(block, query)).filter(({ count }) => count > 0);
  const matchCount = found.reduce((sum, { count }) => sum + count, 0);
  return { blocks: matchesOnly ? found.map(({ block }) => block) : blocks, matchCount };
}
