import { isObject, read, type ScheduledTask, type ScheduledTaskRecurrence } from "../bridge";
import { builtOnFirstUse } from "../shell";

/** What the screen uses of a task. One that came in a live event may lack its recurrence. */
export type Task = Pick<ScheduledTask, "id" | "name" | "description" | "script" | "enabled" | "nextRunAt"> & {
  recurrence: ScheduledTaskRecurrence | null;
};

export const isScheduledTaskRecord = (value: unknown) => isObject(value) && read.text(value.id).trim() !== "";

export const readTask = read.record<Task>({
  id: read.text,
  name: read.text,
  description: read.text,
  script: read.text,
  enabled: read.flag,
  nextRunAt: read.optionalText,
  recurrence: read.optional(
    read.record<ScheduledTaskRecurrence>({
      type: read.text,
      at: read.text,
      daysOfWeek: (days) =>
        read
          .list(read.optionalNumber)(days)
          .filter((day) => day !== null),
      dayOfMonth: read.optionalNumber,
      cronExpression: read.optionalText,
      timezone: read.text,
    }),
  ),
});

export const recurrenceTypes = [
  { value: "once", label: "Once" },
  { value: "daily", label: "Daily" },
  { value: "weekly", label: "Weekly" },
  { value: "monthly", label: "Monthly" },
  { value: "cron", label: "Cron" },
];

/** In the order of their numbers. */
export const weekdays = ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"];

export const badgeOf = ({ recurrence }: Task) =>
  recurrenceTypes.find(({ value }) => value === recurrence?.type)?.label ?? "Task";

const nextRunFormat = builtOnFirstUse(
  () => new Intl.DateTimeFormat(undefined, { dateStyle: "medium", timeStyle: "short" }),
);

export function formatNextRun(nextRunAt: string) {
  const time = Date.parse(nextRunAt);
  return Number.isNaN(time) ? nextRunAt : nextRunFormat().format(time);
}
