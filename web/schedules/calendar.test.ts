import { expect, test } from "vitest";
import { dayKeyOf, firstOfMonth, monthGrid, taskOccursOn } from "./calendar";
import { readTask } from "./tasks";

// The tests run in Europe/Berlin, whose clocks change on 29 March and 25 October 2026.
const gridOf = (month: string) => monthGrid(new Date(`${month}-01T00:00`)).map(dayKeyOf);

test.each([
  ["2026-02", "2026-02-01"],
  ["2026-08", "2026-07-26"],
  ["2028-02", "2028-01-30"],
  ["2026-03", "2026-03-01"],
  ["2026-10", "2026-09-27"],
  ["2026-04", "2026-03-29"],
  ["2027-01", "2026-12-27"],
])("%s shows 42 days in a row from %s", (month, first) => {
  const inUtc = Array.from({ length: 42 }, (_, day) => new Date(Date.parse(first) + day * 86_400_000));
  expect(gridOf(month)).toEqual(inUtc.map((date) => date.toISOString().slice(0, 10)));
});

test("turning the month from a 31st skips none", () => {
  expect(dayKeyOf(firstOfMonth(new Date(2028, 0, 31), 1))).toBe("2028-02-01");
  expect(dayKeyOf(firstOfMonth(new Date(2028, 0, 31), -1))).toBe("2027-12-01");
});

test.each<[object | null, string | null, string, string[]]>([
  [{ type: "monthly", dayOfMonth: 31 }, null, "2026-02", []],
  [{ type: "monthly", dayOfMonth: 31 }, null, "2026-04", ["03-31"]],
  [{ type: "monthly", dayOfMonth: 29 }, null, "2028-02", ["02-29"]],
  [{ type: "monthly", dayOfMonth: 29 }, null, "2026-02", []],
  [{ type: "monthly" }, null, "2026-02", ["02-01", "03-01"]],
  [{ type: "weekly", daysOfWeek: [0] }, null, "2026-10", ["09-27", "10-04", "10-11", "10-18", "10-25", "11-01"]],
  [{ type: "weekly", daysOfWeek: [null] }, null, "2026-10", []],
  [{ type: "once" }, "2026-03-28T22:30:00Z", "2026-03", ["03-28"]],
  [{ type: "once" }, "2026-03-29T22:30:00Z", "2026-03", ["03-30"]],
  [{ type: "cron" }, "2026-10-24T22:30:00Z", "2026-10", ["10-25"]],
  [{ type: "cron" }, "2026-10-25T22:30:00Z", "2026-10", ["10-25"]],
  [{ type: "cron" }, null, "1970-01", []],
  [{ type: "once" }, "soon", "2026-10", []],
  [{ type: "hourly" }, "2026-10-05T10:00:00Z", "2026-10", []],
  [null, "2026-10-05T10:00:00Z", "2026-10", []],
])("%j with the next run %s marks in %s the days %j", (recurrence, nextRunAt, month, days) => {
  const task = readTask({ recurrence, nextRunAt });
  const marked = gridOf(month).filter((day) => taskOccursOn(task, day));
  expect(marked.map((day) => day.slice(5))).toEqual(days);
});

test("a daily task runs on every real day, even while it is disabled", () => {
  const task = readTask({ enabled: false, recurrence: { type: "daily" } });
  const days = ["2028-02-29", "2026-02-29", "2026-13-01", "2026-02", ""];
  expect(days.filter((day) => taskOccursOn(task, day))).toEqual(["2028-02-29"]);
});
