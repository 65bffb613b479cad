import { expect, test } from "vitest";
import { readDefinition } from "./api/readers";
import { eventInlineSummary, eventStatusPill, recentRunIndicator } from "./badges";

const ran = { lastExecutionAt: "2026-03-14T19:02:11Z", lastExecutionError: " Boom. " };

test.each([
  [{ eventTypeExists: false, retiredUnsupported: true }, "Unknown type", undefined, /^Unknown event type/],
  [{ retiredUnsupported: true, enabled: false, runnable: false }, "Retired", undefined, /^Retired TARN event/],
  [
    { runnable: false, ...ran, lastExecutionStatus: "runtime_error" },
    "Validation issue",
    undefined,
    /^Validation issue/,
  ],
  [{ ...ran, lastExecutionStatus: "runtime_error" }, "Runnable", "yellow", /^Boom\.$/],
  [{ ...ran, lastExecutionStatus: "invalid_script" }, "Runnable", "red", /^Last run failed script validation\.$/],
  [{ ...ran, lastExecutionStatus: "waiting", lastExecutionError: " " }, "Runnable", "blue", /wait boundary\.$/],
  [{ enabled: false, runnable: false, description: " " }, "Disabled", undefined, /^No description$/],
])("a row for %j reads %s", (fields, pill, dot, summary) => {
  const definition = readDefinition({ enabled: true, runnable: true, eventTypeExists: true, ...fields });
  expect(eventStatusPill(definition).label).toBe(pill);
  expect(recentRunIndicator(definition)?.color).toBe(dot);
  expect(eventInlineSummary(definition)).toMatch(summary);
});

test("a time is shown in the local zone, and a text that is none as it came", () => {
  const tooltip = (lastExecutionAt: string) =>
    eventStatusPill(readDefinition({ enabled: true, runnable: true, eventTypeExists: true, lastExecutionAt })).tooltip;
  expect(tooltip(ran.lastExecutionAt)).toMatch(/Last attempt Mar 14, 2026, 8:02:11\sPM\.$/);
  expect(tooltip("<b>$t(actions.save) {{x}}")).toMatch(/Last attempt <b>\$t\(actions\.save\) \{\{x\}\}\.$/);
});
