import { expect, it } from "vitest";
import { jobWith } from "../testRecords";
import {
  installPhases,
  jobBarPercent,
  jobHeadline,
  jobProgressMessage,
  jobProgressPercent,
  phaseStepState,
} from "./jobs";

it.each([
  ["running", "downloading", 42, 42, 42],
  ["running", "downloading", 100, null, null],
  ["running", "completed", 100, 100, 100],
  ["running", "preparing", -5, 0, 0],
  ["succeeded", "completed", 140, 100, 100],
  ["succeeded", "completed", null, null, 100],
  ["queued", "queued", null, null, 0],
  ["failed", "failed", null, null, 0],
  ["canceled", "installing", null, null, 0],
])("a %s job in the phase %s at %s shows %s percent and a bar of %s", (state, phase, progressPercent, percent, bar) => {
  const job = jobWith({ state, phase, progressPercent });
  expect([jobProgressPercent(job), jobBarPercent(job)]).toEqual([percent, bar]);
});

it.each([
  ["queued", "queued", "a......"],
  ["failed", "downloading", "ccca..."],
  ["failed", "", "ccccca."],
  ["failed", "failed", "......."],
  ["running", "", "......."],
  ["succeeded", "steamcmd", "ccccccc"],
])("a %s job in the phase %j has the steps %s", (state, phase, steps) => {
  const marks = { completed: "c", active: "a", pending: "." };
  const job = jobWith({ state, phase });
  expect(installPhases.map((_, step) => marks[phaseStepState(job, step)]).join("")).toBe(steps);
});

it("shows kinds and states that it does not know as the server sends them", () => {
  expect(jobHeadline(jobWith({ kind: "ue4ss" }))).toBe("ue4ss in progress");
  expect(jobHeadline(jobWith({ kind: "steamcmd", state: "paused" }))).toBe("SteamCMD paused");
});

it("never shows SteamCMD's quit prompt as the message", () => {
  const latestMessage = "  -- Type 'QUIT' to exit -- ";
  expect(jobProgressMessage(jobWith({ latestMessage, summary: "Installing." }))).toBe("Installing.");
  expect(jobProgressMessage(jobWith({ latestMessage, summary: "" }))).toMatch(/^Save settings, then/);
});
