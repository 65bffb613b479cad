import { Clock } from "lucide-react";
import { useState } from "react";
import { builtOnFirstUse, Field, useControlled } from "../shell";
import { twoDigits } from "./calendar";
import "./time-field.css";

interface Choice {
  value: string;
  label: string;
}

// In the locale's clock, as the field itself shows the time.
const hours = builtOnFirstUse(() => {
  const hourFormat = new Intl.DateTimeFormat(undefined, { hour: "numeric", timeZone: "UTC" });
  return Array.from({ length: 24 }, (_, hour) => ({
    value: twoDigits(hour),
    label: hourFormat.format(Date.UTC(2000, 0, 1, hour)),
  }));
});

const minutes = Array.from({ length: 12 }, (_, step) => ({
  value: twoDigits(step * 5),
  label: `:${twoDigits(step * 5)}`,
}));

function Choices({ choices, chosen, onChoose }: { choices: Choice[]; chosen: string; onChoose(value: string): void }) {
  return (
    <div className="schedule-time-choices">
      {choices.map(({ value, label }) => (
        <button
          key={value}
          type="button"
          className="ghost button-small tabular"
          tabIndex={-1}
          data-chosen={value === chosen}
          onClick={() => onChoose(value)}
        >
          {label}
        </button>
      ))}
    </div>
  );
}

/** WebKitGTK has the time field but no picker for it, so a click opens one of our own. */
export function TimeField({ value, onChange }: { value: string; onChange: (value: string) => void }) {
  const [picking, setPicking] = useState(false);
  const change = useControlled(value);
  // The value is empty while the field is only partly filled in.
  const [hour = "", minute = ""] = value.split(":");

  function chooseMinute(chosen: string) {
    onChange(`${hour || "00"}:${chosen}`);
    setPicking(false);
  }

  return (
    <Field label="Time">
      {(control) => (
        <div className="schedule-time">
          <input
            {...control}
            type="time"
            className="tabular"
            value={value}
            onChange={({ currentTarget }) => change(currentTarget, () => onChange(currentTarget.value))}
            onClick={() => setPicking(true)}
            onKeyDown={() => setPicking(false)}
            onBlur={() => setPicking(false)}
          />
          <Clock size={16} strokeWidth={2.1} aria-hidden />
          {/* The picker is for the pointer, and takes no focus from the field: the keyboard types there. */}
          {picking && (
            <div className="schedule-time-picker" aria-hidden="true" onMouseDown={(event) => event.preventDefault()}>
              <Choices choices={hours()} chosen={hour} onChoose={(chosen) => onChange(`${chosen}:${minute || "00"}`)} />
              <Choices choices={minutes} chosen={minute} onChoose={chooseMinute} />
            </div>
          )}
        </div>
      )}
    </Field>
  );
}
