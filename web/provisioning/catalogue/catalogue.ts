import type { SelectOption } from "../../shell";
import { advanced } from "./advanced";
import { basics } from "./basics";
import { combat } from "./combat";
import type { Group, Subsection } from "./entries";
import { settingLabel } from "./labels";
import { network } from "./network";
import { progression } from "./progression";
import { world } from "./world";

const groups = [basics, network, progression, world, combat, advanced] as const;

export type GameSetting = (typeof groups)[number]["subsections"][number]["settings"][number];
export type GameSettingKey = GameSetting["key"];
export type GameSettings = { [Setting in GameSetting as Setting["key"]]: Setting["defaultValue"] };
export type SettingsGroup = Group<GameSetting>;
export type SettingsSubsection = Subsection<GameSetting>;

/** Every game setting that the client edits, by tab and section. */
export const gameSettingsGroups: readonly [SettingsGroup, ...SettingsGroup[]] = groups;

export const gameSettings = gameSettingsGroups.flatMap((group) => group.subsections).flatMap((part) => part.settings);

const settingsByKey = new Map<string, GameSetting>(gameSettings.map((setting) => [setting.key, setting]));

export const gameSettingHelpText = (key: string) =>
  settingsByKey.get(key)?.help ?? `Controls ${settingLabel(key).toLowerCase()} for this server.`;

export const gameTextInputType = (key: GameSettingKey) =>
  settingsByKey.get(key)?.control === "password" ? "password" : "text";

/** The game writes its decimal settings with six places. */
export const numberStepFor = (key: GameSettingKey) =>
  settingsByKey.get(key)?.control === "decimal" ? "0.000001" : undefined;

export function optionsForSetting(key: GameSettingKey): SelectOption[] | undefined {
  const setting = settingsByKey.get(key);
  return setting?.control === "select" ? setting.options : undefined;
}

/** A value that the server holds and the catalogue does not know is offered too, so that it is not lost. */
export function selectOptionsWithCurrent(key: GameSettingKey, current: string): SelectOption[] {
  const options = optionsForSetting(key);
  if (!options) return [];
  if (options.some((option) => option.value === current)) return options;
  if (current.trim() === "") return [{ value: "", label: "Select a value" }, ...options];
  return [{ value: current, label: `${current} (current value)` }, ...options];
}

export interface ManagedServerSettings {
  keepAlive: boolean;
  gracefulShutdownWaitSeconds: number;
}

const managedServerSettingHelp: Record<keyof ManagedServerSettings, string> = {
  keepAlive:
    "Automatically start the managed game server after an unexpected stop, but do not restart it after an intentional operator stop until someone manually starts or restarts it again.",
  gracefulShutdownWaitSeconds:
    "How long TARN waits for a normal shutdown to finish before force-stopping the managed game server process.",
};

export const managedServerSettingHelpText = (key: keyof ManagedServerSettings) => managedServerSettingHelp[key];
