import { useState } from "react";
import { Checkbox, TextField } from "../shell";
import { readDayOfMonth, type ScheduledTaskDraft, withWeekday } from "./draft";
import { ScheduleSelect } from "./ScheduleSelect";
import { editDraft } from "./store";
import { TimeField } from "./TimeField";
import { recurrenceTypes, weekdays } from "./tasks";
import { timeZoneChoices } from "./timeZones";

export function RecurrenceFields({ draft }: { draft: ScheduledTaskDraft }) {
  // From the zone that the draft was opened with, so that there is a way back to it.
  const [zones] = useState(() => timeZoneChoices(draft.timezone).map((zone) => ({ value: zone, label: zone })));

  return (
    <div className="schedule-field-row">
      <div className="schedule-field-row">
        <ScheduleSelect
          caption="Recurrence Type"
          label="Recurrence type"
          options={recurrenceTypes}
          value={draft.recurrenceType}
          onChange={(recurrenceType) => editDraft({ recurrenceType })}
        />
        {draft.recurrenceType !== "cron" && <TimeField value={draft.at} onChange={(at) => editDraft({ at })} />}
      </div>
      <ScheduleSelect
        caption="Timezone"
        label="Timezone"
        searchable
        selectedMark="Current"
        options={zones}
        value={draft.timezone}
        onChange={(timezone) => editDraft({ timezone })}
      />
    </div>
  );
}

/** The one field that only the draft's type of recurrence has, if any. */
export function RecurrenceDetail({ draft }: { draft: ScheduledTaskDraft }) {
  switch (draft.recurrenceType) {
    case "weekly":
      return (
        <fieldset>
          <legend className="schedule-caption">Days of Week</legend>
          <div className="schedule-weekday-choices">
            {weekdays.map((name, day) => (
              <Checkbox
                key={name}
                label={name}
                checked={draft.daysOfWeek.includes(day)}
                onChange={(ticked) => editDraft({ daysOfWeek: withWeekday(draft.daysOfWeek, day, ticked) })}
              />
            ))}
          </div>
        </fieldset>
      );
    case "monthly":
      return (
        <TextField
          className="schedule-day-of-month"
          label="Day of Month"
          type="number"
          min={1}
          max={31}
          value={String(draft.dayOfMonth ?? "")}
          onChange={(text) => editDraft({ dayOfMonth: readDayOfMonth(text) })}
        />
      );
    case "cron":
      return (
        <TextField
          className="schedule-cron"
          label="Cron Expression"
          placeholder="0 3 * * * (5 fields)"
          value={draft.cronExpression}
          onChange={(cronExpression) => editDraft({ cronExpression })}
        />
      );
    default:
      return null;
  }
}
