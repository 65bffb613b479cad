import { currentScriptVersion } from "../events";
import type { Task } from "./tasks";
import { localTimeZone } from "./timeZones";

export interface ScheduledTaskDraft {
  /** Null for a new task. */
  id: string | null;
  name: string;
  description: string;
  enabled: boolean;
  script: string;
  recurrenceType: string;
  at: string;
  daysOfWeek: number[];
  /** Null while the field holds no number. */
  dayOfMonth: number | null;
  cronExpression: string;
  timezone: string;
}

export const newDraft = (): ScheduledTaskDraft => ({
  id: null,
  name: "",
  description: "",
  enabled: true,
  script: "",
  recurrenceType: "daily",
  at: "03:00",
  daysOfWeek: [],
  dayOfMonth: 1,
  cronExpression: "",
  timezone: localTimeZone(),
});

export function draftOf({ id, name, description, enabled, script, recurrence }: Task): ScheduledTaskDraft {
  const draft = { ...newDraft(), id, name, description, enabled, script };
  if (!recurrence) return { ...draft, timezone: "UTC" };
  return {
    ...draft,
    recurrenceType: recurrence.type,
    at: recurrence.at || draft.at,
    daysOfWeek: recurrence.daysOfWeek,
    dayOfMonth: recurrence.dayOfMonth ?? draft.dayOfMonth,
    cronExpression: recurrence.cronExpression ?? draft.cronExpression,
    timezone: recurrence.timezone || draft.timezone,
  };
}

/** The draft keeps the fields that its type hides. The server is not told of them. */
export function taskBodyOf(draft: ScheduledTaskDraft) {
  const { name, description, enabled, script, recurrenceType: type, at, timezone } = draft;
  const recurrence = {
    type,
    at,
    timezone,
    ...(type === "weekly" && { daysOfWeek: draft.daysOfWeek }),
    ...(type === "monthly" && { dayOfMonth: draft.dayOfMonth }),
    ...(type === "cron" && { cronExpression: draft.cronExpression }),
  };
  return { name, description, enabled, script, scriptVersion: currentScriptVersion, recurrence };
}

/** Why the draft cannot be saved yet, or null. The time, the zone and the day of the month are the server's to judge. */
export function saveHint(draft: ScheduledTaskDraft | null): string | null {
  if (!draft) return "Open or create a task to edit it.";
  if (!draft.name.trim()) return "Enter a task name to enable saving.";
  if (!draft.script.trim()) return "Enter a script to enable saving.";
  if (draft.recurrenceType === "weekly" && draft.daysOfWeek.length === 0)
    return "Choose at least one weekday for a weekly schedule.";
  if (draft.recurrenceType === "cron" && !draft.cronExpression.trim())
    return "Enter a cron expression to enable saving.";
  return null;
}

export const withWeekday = (days: number[], day: number, ticked: boolean) =>
  ticked ? [...days, day].sort((a, b) => a - b) : days.filter((other) => other !== day);

export function readDayOfMonth(text: string) {
  const day = Number.parseInt(text, 10);
  return Number.isNaN(day) ? null : day;
}
