import { type ComponentProps, type ReactNode, useId, useState } from "react";
import { classNames } from "../classNames";
import { useControlled } from "./controlled";
import { Select, type SelectProps } from "./Select";
import "./field.css";

interface FieldProps {
  /** The control's id, where something else must find it. */
  id?: string;
  label: ReactNode;
  hint?: ReactNode;
  error?: ReactNode;
  className?: string;
}

/** What ties a control to its field's label, hint and error. */
export interface ControlProps {
  id: string;
  "aria-describedby": string | undefined;
  "aria-invalid": true | undefined;
}

/** A label above any control. */
export function Field(props: FieldProps & { children: (control: ControlProps) => ReactNode }) {
  const { label, hint, error, className, children } = props;
  const ownId = useId();
  const id = props.id ?? ownId;
  const note = error || hint;
  return (
    <div className={classNames("field", className)}>
      <label htmlFor={id}>{label}</label>
      {children({ id, "aria-describedby": note ? `${id}-note` : undefined, "aria-invalid": error ? true : undefined })}
      {note && (
        <p id={`${id}-note`} className={error ? "field-error" : "field-hint"}>
          {note}
        </p>
      )}
    </div>
  );
}

type TextProps<Element extends "input" | "textarea"> = FieldProps &
  Omit<ComponentProps<Element>, "onChange" | "value"> & { value: string; onChange: (value: string) => void };

type TextFieldProps = TextProps<"input"> & {
  /** Buttons that stand beside the input, such as "Browse". */
  actions?: ReactNode;
};

/**
 * React focuses an `autoFocus` control when it is mounted. Preact leaves the attribute to the browser, which honours it
 * only while the document loads, so the control is focused here once it is in the page.
 */
function useFocusWhenMounted(wanted: boolean | undefined) {
  const [focus] = useState(() => (wanted ? (element: HTMLElement | null) => element?.focus() : undefined));
  return focus;
}

export function TextField({ label, hint, error, className, actions, onChange, autoFocus, ...input }: TextFieldProps) {
  const focusWhenMounted = useFocusWhenMounted(autoFocus);
  const change = useControlled(input.value);
  return (
    <Field id={input.id} {...{ label, hint, error, className }}>
      {(control) => (
        <div className="field-row">
          <input
            ref={focusWhenMounted}
            spellCheck={false}
            {...control}
            {...input}
            onChange={({ currentTarget }) => change(currentTarget, () => onChange(currentTarget.value))}
          />
          {actions}
        </div>
      )}
    </Field>
  );
}

export function TextAreaField({ label, hint, error, className, onChange, ...textarea }: TextProps<"textarea">) {
  const change = useControlled(textarea.value);
  return (
    <Field {...{ label, hint, error, className }}>
      {(control) => (
        <textarea
          {...control}
          {...textarea}
          onChange={({ currentTarget }) => change(currentTarget, () => onChange(currentTarget.value))}
        />
      )}
    </Field>
  );
}

export function SelectField<Value extends string>({
  hint,
  error,
  className,
  ...select
}: FieldProps & SelectProps<Value>) {
  return (
    <Field {...{ label: select.label, hint, error, className }}>{({ id }) => <Select id={id} {...select} />}</Field>
  );
}

interface CheckboxProps extends Omit<ComponentProps<"input">, "onChange" | "type"> {
  label: ReactNode;
  checked: boolean;
  onChange: (checked: boolean) => void;
}

export function Checkbox({ label, className, onChange, ...input }: CheckboxProps) {
  const change = useControlled(input.checked);
  return (
    <label className={classNames("toggle", className)}>
      <input
        type="checkbox"
        {...input}
        onChange={({ currentTarget }) => change(currentTarget, () => onChange(currentTarget.checked))}
      />
      <span>{label}</span>
    </label>
  );
}

/** A column of fields. The browser neither validates nor submits it. */
export function Form({
  onSubmit,
  className,
  ...form
}: Omit<ComponentProps<"form">, "onSubmit"> & { onSubmit: () => void }) {
  return (
    <form
      noValidate
      className={classNames("stack", className)}
      {...form}
      onSubmit={(event) => {
        event.preventDefault();
        onSubmit();
      }}
    />
  );
}
