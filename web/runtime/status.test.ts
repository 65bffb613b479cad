import { expect, test } from "vitest";
import { formatUptime, runtimeDetailText } from "./status";
import type { Runtime } from "./store";

const stopped: Runtime = {
  status: "stopped",
  pid: null,
  startedAt: null,
  lastExitAt: null,
  lastExitCode: null,
  pendingRestartRequired: false,
  pendingStartOnlyChanges: false,
};

test.each<[Partial<Runtime>, string]>([
  [{ autoRestartSummary: "Restarting in 5 s.", intentionalStopActive: true }, "Restarting in 5 s."],
  [
    { intentionalStopActive: true, intentionalStopBy: "ada", lastExitAt: "then" },
    "Intentional stop is active for ada.",
  ],
  [{ status: "external", startedAt: "then", lastExitAt: "before" }, "Started then"],
  [{ status: "running", pid: 7 }, "Server is running."],
  [{ lastExitAt: "then", lastExitCode: 0, startedAt: "before" }, "Last exit then (exit code 0)"],
  [{ lastExitAt: "then", pid: 7 }, "Last exit then"],
  [{ status: "starting", pid: 7 }, "Process ID 7"],
  [{}, "No runtime detail reported yet."],
])("%j reads %j", (changes, text) => {
  expect(runtimeDetailText({ ...stopped, ...changes })).toBe(text);
});

test("uptime counts hours past a day", () => {
  expect([93_725, 0, -1, null].map(formatUptime)).toEqual(["26h 2m 5s", "0h 0m 0s", "n/a", "n/a"]);
});
