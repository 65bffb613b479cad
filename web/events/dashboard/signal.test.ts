import { expect, test } from "vitest";
import { readDefinition } from "../api/readers";
import { eventsSignal } from "./signal";

const now = Date.parse("2026-03-14T12:00:00Z");
const hoursAgo = (hours: number) => new Date(now - hours * 3_600_000).toISOString();

const failed = (hours: number, more = {}) => ({
  name: `Failed ${hours}`,
  enabled: true,
  lastExecutionStatus: "runtime_error",
  lastExecutionAt: hoursAgo(hours),
  ...more,
});

const signalOf = (events: object[]) =>
  eventsSignal({ events: events.map(readDefinition), loading: false, error: null }, now);

test.each([
  ["no definitions", [], "No handlers", "0 enabled", "success"],
  ["a failure just inside the day", [failed(24)], "1 recent failure", "Runtime errors", "warning"],
  ["a failure in the future", [failed(-1)], "1 recent failure", "Runtime errors", "warning"],
  ["an old failure", [failed(25), { enabled: false }], "Healthy", "1 enabled", "success"],
  ["a later success", [failed(2, { lastSuccessfulAt: hoursAgo(1) })], "Healthy", "1 enabled", "success"],
  [
    "a success at the same time",
    [failed(2, { lastSuccessfulAt: hoursAgo(2) })],
    "1 recent failure",
    "Runtime errors",
    "warning",
  ],
  ["a success at no time", [failed(2, { lastSuccessfulAt: "never" })], "Healthy", "1 enabled", "success"],
])("%s", (_, events, value, badgeLabel, tone) => {
  expect(signalOf(events)).toMatchObject({ value, badgeLabel, tone });
});

test("an invalid script sets the tone, and the newest failure the detail", () => {
  expect(signalOf([failed(5, { lastExecutionStatus: "invalid_script" }), failed(1)])).toEqual({
    value: "2 recent failures",
    badgeLabel: "Invalid script",
    tone: "danger",
    detail: expect.stringMatching(
      /^The newest failing event did not include an error message\. Last failure: Failed 1 at .+\.$/,
    ),
  });
});
