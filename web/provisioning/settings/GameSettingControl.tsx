import { NumberStepper, Select, useControlled } from "../../shell";
import {
  type GameSettingKey,
  gameSettingHelpText,
  gameTextInputType,
  numberStepFor,
  optionsForSetting,
  selectOptionsWithCurrent,
} from "../catalogue/catalogue";
import { settingLabel } from "../catalogue/labels";
import { SettingField, ToggleCard } from "./SettingControls";
import { updateGameSetting, useSettingsStore } from "./store";

/** Subscribes to its own value only, so that a keystroke renders one field. */
export function GameSettingControl({ settingKey: key }: { settingKey: GameSettingKey }) {
  const value = useSettingsStore((state) => state.gameSettingsValues[key]);
  const label = settingLabel(key);
  const help = gameSettingHelpText(key);
  const onChange = (changed: typeof value) => updateGameSetting(key, changed);
  const change = useControlled(typeof value === "number" ? String(value) : value);

  if (typeof value === "boolean") return <ToggleCard label={label} help={help} checked={value} onChange={onChange} />;

  const control = (id: string) => {
    if (typeof value === "number")
      return <NumberStepper {...{ id, label, value, onChange }} step={numberStepFor(key)} />;
    if (optionsForSetting(key)) {
      const options = selectOptionsWithCurrent(key, value);
      return <Select {...{ id, label, value, options, onChange }} selectedMark="Current" />;
    }
    return (
      <input
        id={id}
        type={gameTextInputType(key)}
        autoComplete="off"
        spellCheck={false}
        value={value}
        onChange={({ currentTarget }) => change(currentTarget, () => onChange(currentTarget.value))}
      />
    );
  };

  return (
    <SettingField label={label} help={help}>
      {control}
    </SettingField>
  );
}
