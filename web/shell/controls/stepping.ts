// A step is a text such as "0.01", because it also says how many decimals to show.

/** The finite number that a value is or spells, or undefined. An unfinished entry such as "" or "-." is none. */
export function readNumber(value: unknown): number | undefined {
  const number = typeof value === "string" && value.trim() !== "" ? Number(value) : value;
  return typeof number === "number" && Number.isFinite(number) ? number : undefined;
}

export const stepDecimals = (step?: string) => step?.split(".")[1]?.length ?? 0;

export function formatSettingNumber(value: number, step?: string): string {
  const decimals = stepDecimals(step);
  return decimals > 0 ? value.toFixed(decimals) : String(value);
}

/** Rounds to the step's decimals, so that repeated steps gather no floating-point error. */
export const stepSettingNumber = (value: number, step: string | undefined, direction: 1 | -1) =>
  Number(formatSettingNumber(value + Number(step ?? 1) * direction, step));
