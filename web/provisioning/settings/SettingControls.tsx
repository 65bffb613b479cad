import { type ReactNode, useId } from "react";
import { Checkbox } from "../../shell";
import { SettingsInfoTooltip } from "./SettingsInfoTooltip";

interface SettingProps {
  label: string;
  help: string;
}

interface SettingFieldProps extends SettingProps {
  /** Follows the label, in parentheses. */
  unit?: string;
  children: (id: string) => ReactNode;
}

/** A control under its label and help. The help stands beside the label element, to stay out of the control's name. */
export function SettingField({ label, unit, help, children }: SettingFieldProps) {
  const id = useId();
  return (
    <div className="settings-field">
      <div className="settings-field-label">
        <label htmlFor={id}>{unit ? `${label} (${unit})` : label}</label>
        <SettingsInfoTooltip label={label} description={help} />
      </div>
      {children(id)}
    </div>
  );
}

interface ToggleCardProps extends SettingProps {
  checked: boolean;
  onChange: (checked: boolean) => void;
}

export function ToggleCard({ label, help, checked, onChange }: ToggleCardProps) {
  return (
    <div className="settings-toggle-card">
      <Checkbox className="settings-toggle-label" label={label} checked={checked} onChange={onChange} />
      <SettingsInfoTooltip label={label} description={help} />
    </div>
  );
}
