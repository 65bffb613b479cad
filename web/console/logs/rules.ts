import type { LogListItem } from "../../bridge";

export function filterLogs(logList: LogListItem[], filterText: string) {
  const query = filterText.trim().toLowerCase();
  return logList.filter(({ label, pathHint }) => [label, pathHint].some((text) => text.toLowerCase().includes(query)));
}

export const activeLogOf = (logList: LogListItem[]) => logList.find(({ isActive }) => isActive);

export const logSizeText = ({ sizeBytes }: LogListItem) => (sizeBytes === null ? "unknown" : `${sizeBytes} bytes`);

export const logActiveText = ({ isActive }: LogListItem) => (isActive ? "yes" : "no");

export function liveTailText({ isActive }: LogListItem, streamState: string) {
  if (!isActive) return "saved log snapshot";
  return streamState === "connected" ? "following active log" : "active log not currently streaming";
}

export function searchMatchesText(matchCount: number | null) {
  if (matchCount === null) return "search not active";
  return `${matchCount} matching line${matchCount === 1 ? "" : "s"}`;
}

export function sectionNote({ truncated, isActive }: { truncated: boolean; isActive: boolean }) {
  if (truncated) return "This chunk was truncated. Load the next chunk to append more content to the current view.";
  return isActive
    ? "This view reached the current end of the active log. New lines will append here while the live event stream stays connected."
    : "This chunk reached the end of the file.";
}
