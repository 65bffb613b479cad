import { days, minutes } from "../core/clock";
import { ApiError } from "../core/router";
import type { ScheduledTaskRecurrence } from "../records";

const invalid = (reason: string) => new ApiError(400, "invalid_scheduled_task", reason);

function asCron({ type, at, daysOfWeek, dayOfMonth, cronExpression }: ScheduledTaskRecurrence): string {
  if (type === "cron") return cronExpression ?? "";
  const [hour, minute] = at.split(":");
  return `${minute} ${hour} ${type === "monthly" ? dayOfMonth : "*"} * ${type === "weekly" ? daysOfWeek : "*"}`;
}

/** A field is a list of stars, numbers and ranges, each with an optional step. */
function cronField(field: string): (value: number) => boolean {
  const ranges = field.split(",").map((part) => {
    const match = part.match(/^(?:\*|(\d+)(?:-(\d+))?)(?:\/(\d+))?$/);
    if (!match) throw invalid("the recurrence is not valid");
    const [, from, to = from, step = 1] = match;
    return { from: Number(from ?? 0), to: Number(to ?? 59), step: Number(step) };
  });
  return (value) => ranges.some(({ from, to, step }) => value >= from && value <= to && (value - from) % step === 0);
}

/** How far the zone's clocks are ahead of UTC at a moment. */
function zoneOffset(timeZone: string, moment: number): number {
  try {
    return Date.parse(`${new Date(moment).toLocaleString("sv", { timeZone })}Z`) - moment;
  } catch {
    throw invalid("the time zone is not known");
  }
}

/** The first run within the coming year. Refuses a recurrence that has none. */
export function nextRun(recurrence: ScheduledTaskRecurrence, now = Date.now()): string {
  const fields = asCron(recurrence).trim().split(/\s+/).map(cronField);
  if (fields.length !== 5) throw invalid("a cron expression has five fields");
  const first = now - (now % minutes) + minutes;
  const offset = zoneOffset(recurrence.timezone, first);
  for (let moment = first; moment < first + 366 * days; moment += minutes) {
    const wall = new Date(moment + offset);
    const parts = [
      wall.getUTCMinutes(),
      wall.getUTCHours(),
      wall.getUTCDate(),
      wall.getUTCMonth() + 1,
      wall.getUTCDay(),
    ];
    if (parts.every((part, index) => fields[index]?.(part))) {
      return new Date(wall.getTime() - zoneOffset(recurrence.timezone, moment)).toISOString();
    }
  }
  throw invalid("the task would never run");
}
