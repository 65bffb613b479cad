import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";

const figureOf = (pid: number | undefined, label: string) =>
  Number(new RegExp(`^${label}:\\s+(\\d+) kB$`, "m").exec(readFileSync(`/proc/${pid}/status`, "utf8"))?.[1]) * 1024;

/** Lets the process map at most `bytes` more than it has mapped now, so that a fault that fills memory ends it early. */
export function boundMemory(pid: number | undefined, bytes: number) {
  execFileSync("prlimit", [`--pid=${pid}`, `--as=${figureOf(pid, "VmSize") + bytes}`]);
}

/** The bytes of memory that a process has in use now. */
export const residentBytes = (pid: number | undefined) => figureOf(pid, "VmRSS");
