import type { LucideIcon } from "lucide-react";
import type { Accent, SelectOption } from "../../shell";

interface Entry<Key, Control, Value> {
  /** The game's own name for the setting. It goes to the server exactly as spelled, misspellings included. */
  key: Key;
  control: Control;
  defaultValue: Value;
  help: string;
}

export interface Subsection<Setting> {
  key: string;
  label: string;
  description: string;
  /** In display order: texts and selects, then numbers, then toggles. */
  settings: readonly Setting[];
}

export interface Group<Setting> {
  key: string;
  label: string;
  description: string;
  icon: LucideIcon;
  accent: Accent;
  subsections: readonly Subsection<Setting>[];
}

// Each entry keeps its key as a type, so that the type of the form values follows from the catalogue.
const entry =
  <Control extends string, Value>(control: Control) =>
  <Key extends string>(key: Key, defaultValue: Value, help: string): Entry<Key, Control, Value> => ({
    key,
    control,
    defaultValue,
    help,
  });

export const text = entry<"text", string>("text");
export const password = entry<"password", string>("password");
export const whole = entry<"whole", number>("whole");
export const decimal = entry<"decimal", number>("decimal");
export const toggle = entry<"toggle", boolean>("toggle");

export const select = <Key extends string>(key: Key, defaultValue: string, help: string, options: SelectOption[]) => ({
  ...entry<"select", string>("select")(key, defaultValue, help),
  options,
});
