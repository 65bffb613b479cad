import { readdirSync, readFileSync, writeFileSync } from "node:fs";

/** Empty for a process that has ended meanwhile. */
function readProcessFile(pid: number, name: string) {
  try {
    return readFileSync(`/proc/${pid}/${name}`, "utf8");
  } catch {
    return "";
  }
}

const figureIn = (text: string, label: string) => Number(new RegExp(`^${label}:\\s+(\\d+)`, "m").exec(text)?.[1] ?? 0);

/** The process and all its descendants. */
export function processTree(root: number) {
  const all = readdirSync("/proc")
    .map(Number)
    .filter(Number.isInteger)
    .map((pid) => ({ pid, parent: figureIn(readProcessFile(pid, "status"), "PPid") }));
  const treeOf = (top: number): number[] => [
    top,
    ...all.flatMap(({ pid, parent }) => (parent === top ? treeOf(pid) : [])),
  ];
  return treeOf(root);
}

/** The resident set size. Unlike the proportional one, it does not move when other programs start or end. */
export const rssMegabytes = (pid: number) => (figureIn(readProcessFile(pid, "smaps_rollup"), "Rss") * 1024) / 1e6;

/** The proportional set size: a page that several processes share counts for each by its share. */
export function pssMegabytes(pids: readonly number[]) {
  const kibibytes = pids.reduce((sum, pid) => sum + figureIn(readProcessFile(pid, "smaps_rollup"), "Pss"), 0);
  if (kibibytes === 0) throw new Error(`No memory figure for the processes ${pids.join(", ")}.`);
  return (kibibytes * 1024) / 1e6;
}

/** The most resident memory that the process has had, since it started or since `resetPeakMemory`. */
export const peakMegabytes = (pid: number) => (figureIn(readProcessFile(pid, "status"), "VmHWM") * 1024) / 1e6;

/** Brings the process's peak down to what it has resident now. */
export const resetPeakMemory = (pid: number) => writeFileSync(`/proc/${pid}/clear_refs`, "5");
