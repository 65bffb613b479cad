import type { LogListItem } from "../../bridge";
import { createServerStore, oncePerFrame } from "../../shell";
import { appendLogText, dropOldestLines, type LogText, ownBlocks } from "./logText";

/** What is shown of the open log: its first section, and every section and tail chunk appended since. */
export interface OpenLogSection {
  logId: string;
  /** Another with each opening, also of the same log. */
  opening: number;
  content: LogText;
  truncated: boolean;
  /** Where the next section starts. It means nothing unless this one is truncated. */
  nextCursor: string | null;
}

interface LogsState {
  logList: LogListItem[];
  openLogSection: OpenLogSection | null;
  logListFilter: string;
  logSearchText: string;
  logSearchMatchesOnly: boolean;
}

export const useLogsStore = createServerStore<LogsState>(() => ({
  logList: [],
  openLogSection: null,
  logListFilter: "",
  logSearchText: "",
  logSearchMatchesOnly: false,
}));

export const useLiveLogs = oncePerFrame(useLogsStore);

export const selectedLogId = ({ openLogSection }: LogsState) => openLogSection?.logId;

/** Characters, which in a log are nearly all one byte each. */
const tailLimit = 5_000_000;
/** A chunk longer than this is not held by the blocks that are cut from it. */
const copiedChunk = 1_000_000;

const utf8 = new TextEncoder();

export function applyLogTailChunk(logId: string, chunk: string) {
  const grown = (item: LogListItem) =>
    item.logId === logId && item.sizeBytes !== null
      ? { ...item, sizeBytes: item.sizeBytes + utf8.encode(chunk).length }
      : item;

  // After a truncated section comes the unread middle of the log, not its tail.
  const extended = (section: OpenLogSection | null) => {
    if (section?.logId !== logId || section.truncated) return section;
    const content = dropOldestLines(appendLogText(section.content, chunk), tailLimit);
    // The blocks that a long chunk was cut into are copied, which costs about as much as cutting them. Those of the
    // shorter chunks of a flood are left as they are: each keeps at most its own chunk.
    return {
      ...section,
      content: chunk.length > copiedChunk ? ownBlocks(content, section.content.last.index) : content,
    };
  };

  useLogsStore.setState(({ logList, openLogSection }) => ({
    logList: logList.map(grown),
    openLogSection: extended(openLogSection),
  }));
}
