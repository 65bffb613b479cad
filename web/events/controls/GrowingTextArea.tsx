import type { ComponentProps } from "react";
import { Field, useControlled } from "../../shell";
import "./controls.css";

type GrowingTextAreaProps = Omit<ComponentProps<"textarea">, "onChange" | "value"> & {
  label: string;
  value: string;
  /** The least number of rows. */
  rows: number;
  onChange?: (value: string) => void;
};

/** An invisible copy of the text gives the field its height, which so stays right while it is hidden or resized. */
export function GrowingTextArea({ label, className, onChange, ...textarea }: GrowingTextAreaProps) {
  const change = useControlled(textarea.value);
  return (
    <Field label={label} className={className}>
      {(control) => (
        <div className="growing-text-area" data-text={textarea.value}>
          <textarea
            spellCheck={false}
            {...control}
            {...textarea}
            onChange={({ currentTarget }) => change(currentTarget, () => onChange?.(currentTarget.value))}
          />
        </div>
      )}
    </Field>
  );
}
