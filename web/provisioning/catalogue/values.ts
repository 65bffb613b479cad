import { readNumber } from "../../shell";
import { type GameSettings, gameSettings, type ManagedServerSettings } from "./catalogue";

type SettingValue = string | number | boolean;

// The cast is sound because the type and the list come from the same catalogue entries.
export const defaultGameSettings = () =>
  Object.fromEntries(gameSettings.map(({ key, defaultValue }) => [key, defaultValue])) as GameSettings;

export const defaultManagedServerSettings = (): ManagedServerSettings => ({
  keepAlive: false,
  gracefulShutdownWaitSeconds: 30,
});

/** Reads a document's member as a value of the same type as its default, or gives undefined when it is not one. */
function readLike(defaultValue: SettingValue, member: unknown): SettingValue | undefined {
  if (typeof defaultValue === "number") return readNumber(member);
  if (typeof defaultValue === "string") return typeof member === "string" ? member : undefined;
  if (typeof member === "string") return member.toLowerCase() === "true";
  return typeof member === "boolean" ? member : undefined;
}

// A save sends every key, so whatever stands in for a missing value ends up in the game's settings file.
// It must be the key's default: a port or a rate of 0 would break the server.
function normalize<Form extends Record<keyof Form, SettingValue>>(defaults: Form, values: unknown): Form {
  const members = new Map(typeof values === "object" && values !== null ? Object.entries(values) : []);
  const read = Object.entries<SettingValue>(defaults).map(([key, defaultValue]) => [
    key,
    readLike(defaultValue, members.get(key)) ?? defaultValue,
  ]);
  return Object.fromEntries(read);
}

/** Turns a document's untyped values into form values. Keys outside the catalogue are dropped. */
export const normalizeGameSettings = (values: unknown) => normalize(defaultGameSettings(), values);

export const normalizeManagedServerSettings = (values: unknown) => normalize(defaultManagedServerSettings(), values);
