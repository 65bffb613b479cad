import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { builtProgram } from "../tests/support/programs";
import type { Benchmark } from "./runner";

const benchmark: Benchmark = async () => {
  const folder = mkdtempSync(join(tmpdir(), "tarn-bench-"));
  try {
    const stripped = join(folder, "stripped");
    execFileSync("strip", ["-o", stripped, builtProgram("tarn-client")]);
    const measured = statSync(stripped).size / 1e6;
    const what = "stripped executable with its assets";
    return [{ what, against: "its budget", unit: "MB", measured, baseline: 3, limit: { atMost: 1 } }];
  } finally {
    rmSync(folder, { recursive: true });
  }
};

export default benchmark;
