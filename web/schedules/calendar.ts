import type { Task } from "./tasks";

// The calendar is the viewer's own: every date here is local, whatever zone a task has. Days are counted through the
// `Date` constructor and never in milliseconds, because not every day has 24 hours.

export const twoDigits = (value: number) => String(value).padStart(2, "0");

/** Such as "2028-02-29". */
export const dayKeyOf = (date: Date) =>
  `${date.getFullYear()}-${twoDigits(date.getMonth() + 1)}-${twoDigits(date.getDate())}`;

function dateOfDayKey(dayKey: string): Date | null {
  const [year, month, day] = /^(\d+)-(\d+)-(\d+)$/.exec(dayKey)?.slice(1).map(Number) ?? [];
  if (year === undefined || month === undefined) return null;
  const date = new Date(year, month - 1, day);
  return date.getFullYear() === year && date.getMonth() === month - 1 && date.getDate() === day ? date : null;
}

export const firstOfMonth = (date: Date, monthsLater = 0) =>
  new Date(date.getFullYear(), date.getMonth() + monthsLater);

/** Six weeks, from the Sunday on or before the first of the month. */
export function monthGrid(month: Date): Date[] {
  const daysBefore = firstOfMonth(month).getDay();
  return Array.from(
    { length: 42 },
    (_, cell) => new Date(month.getFullYear(), month.getMonth(), 1 - daysBefore + cell),
  );
}

export function taskOccursOn({ recurrence, nextRunAt }: Task, dayKey: string): boolean {
  const day = dateOfDayKey(dayKey);
  if (!day) return false;
  switch (recurrence?.type) {
    case "once":
    case "cron":
      // Only the server plans these, and it tells of the next run alone.
      return nextRunAt !== null && dayKeyOf(new Date(nextRunAt)) === dayKeyOf(day);
    case "daily":
      return true;
    case "weekly":
      return recurrence.daysOfWeek.includes(day.getDay());
    case "monthly":
      return (recurrence.dayOfMonth ?? 1) === day.getDate();
    default:
      return false;
  }
}
