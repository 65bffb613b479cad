import { isObject } from "../../bridge";

/** An object in JSON's sense, which an array is not. */
export const isJsonObject = (value: unknown): value is Record<string, unknown> =>
  isObject(value) && !Array.isArray(value);

export const memberOf = (json: unknown, key: string) => (isJsonObject(json) ? json[key] : undefined);
