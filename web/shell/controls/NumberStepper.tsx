import { ChevronDown, ChevronUp } from "lucide-react";
import { type KeyboardEvent, useState } from "react";
import { formatSettingNumber, readNumber, stepDecimals, stepSettingNumber } from "./stepping";
import "./number-stepper.css";

interface NumberStepperProps {
  id?: string;
  label: string;
  value: number;
  /** Such as "0.01", which also shows two decimals. Without one, steps are 1. */
  step?: string;
  onChange: (value: number) => void;
}

const buttons = [
  { verb: "Increase", direction: 1, key: "ArrowUp", Icon: ChevronUp },
  { verb: "Decrease", direction: -1, key: "ArrowDown", Icon: ChevronDown },
] as const;

/** A number field without bounds. It reports each readable entry at once and never rewrites what is being typed. */
export function NumberStepper({ id, label, value, step, onChange }: NumberStepperProps) {
  const formatted = formatSettingNumber(value, step);
  // The text under the caret. It is null while the input has no focus, and the text then follows the value.
  const [entry, setEntry] = useState<string | null>(null);

  function type(text: string) {
    setEntry(text);
    const number = readNumber(text);
    if (number !== undefined) onChange(number);
  }

  function stepBy(direction: 1 | -1) {
    const stepped = stepSettingNumber(value, step, direction);
    if (entry !== null) setEntry(formatSettingNumber(stepped, step));
    onChange(stepped);
  }

  function stepByKey(event: KeyboardEvent) {
    const button = buttons.find(({ key }) => key === event.key);
    if (!button) return;
    event.preventDefault();
    stepBy(button.direction);
  }

  return (
    <div className="number-stepper">
      <input
        id={id}
        className="number-stepper-input"
        type="text"
        inputMode={stepDecimals(step) > 0 ? "decimal" : "numeric"}
        autoComplete="off"
        aria-label={label}
        value={entry ?? formatted}
        onChange={(event) => type(event.target.value)}
        onFocus={() => setEntry(formatted)}
        onBlur={() => setEntry(null)}
        onKeyDown={stepByKey}
      />
      {/* The buttons are for the pointer, and take no focus from it: the keyboard has the arrow keys. */}
      <div className="number-stepper-controls" aria-hidden="true">
        {buttons.map(({ verb, direction, Icon }) => (
          <button
            key={verb}
            type="button"
            className="number-stepper-button"
            tabIndex={-1}
            aria-label={`${verb} ${label}`}
            onMouseDown={(event) => event.preventDefault()}
            onClick={() => stepBy(direction)}
          >
            <Icon size={14} strokeWidth={2.25} />
          </button>
        ))}
      </div>
    </div>
  );
}
