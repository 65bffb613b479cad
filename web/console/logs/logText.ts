import { ownText } from "../../shell";

// A log on show can be megabytes long and grow many times a frame. It is therefore held in blocks of whole lines, of
// which only the last ever changes: appending, searching and laying out cost the new text, not all of it.

export interface LogBlock {
  /** Counted from the start of the text, dropped blocks included. */
  index: number;
  text: string;
}

export interface LogText {
  closed: readonly LogBlock[];
  /** The characters in the closed blocks. */
  closedLength: number;
  /** The block that grows. It may be empty, or end within a line. */
  last: LogBlock;
}

const blockLength = 8192;
/** Text without line ends is cut here all the same, and shows and is searched as if a line ended. */
const longestBlock = 65_536;

export const emptyLogText: LogText = { closed: [], closedLength: 0, last: { index: 0, text: "" } };

/** Where the first block of `text` ends. Zero while that block is not full. */
function blockEnd(text: string) {
  if (text.length < blockLength) return 0;
  const lineEnd = text.slice(0, longestBlock).indexOf("\n", blockLength - 1) + 1;
  if (lineEnd > 0 || text.length <= longestBlock) return lineEnd;
  const splitsCharacter = (text.codePointAt(longestBlock - 1) ?? 0) > 0xffff;
  return splitsCharacter ? longestBlock - 1 : longestBlock;
}

export function appendLogText(held: LogText, content: string): LogText {
  let { closedLength } = held;
  let last = { index: held.last.index, text: held.last.text + content };
  const filled: LogBlock[] = [];
  for (let end = blockEnd(last.text); end > 0; end = blockEnd(last.text)) {
    filled.push({ index: last.index, text: last.text.slice(0, end) });
    last = { index: last.index + 1, text: last.text.slice(end) };
    closedLength += end;
  }
  return { closed: filled.length > 0 ? held.closed.concat(filled) : held.closed, closedLength, last };
}

/** Drops the oldest blocks until the closed ones hold no more than `limit` characters. */
export function dropOldestLines(held: LogText, limit: number): LogText {
  let { closedLength } = held;
  let dropped = 0;
  for (const { text } of held.closed) {
    if (closedLength <= limit) break;
    closedLength -= text.length;
    dropped++;
  }
  return dropped === 0 ? held : { closed: held.closed.slice(dropped), closedLength, last: held.last };
}

/**
 * The blocks from `from` on as strings of their own. Those cut from one long text would otherwise keep all of it, also
 * once most of them have been dropped.
 */
export function ownBlocks({ closed, closedLength, last }: LogText, from: number): LogText {
  const copied = (block: LogBlock) => (block.index < from ? block : { index: block.index, text: ownText(block.text) });
  return { closed: closed.map(copied), closedLength, last: copied(last) };
}

export const blocksOf = ({ closed, last }: LogText) => (last.text ? [...closed, last] : closed);

export const hasDroppedLines = ({ closed, last }: LogText) => (closed[0] ?? last).index > 0;
