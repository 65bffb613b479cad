import { type TextKey, t } from "./texts";
import { translations } from "./texts/translations";

const localTimeZone = new Intl.DateTimeFormat().resolvedOptions().timeZone;

const activeLanguage = () => translations.resolvedLanguage ?? translations.language ?? "en";

/** Making a formatter costs far more than using one, and a long list formats hundreds of values. */
function cached<Options, Formatter>(make: (language: string, options: Options) => Formatter) {
  const formatters = new Map<string, Formatter>();
  return (options: Options) => {
    const key = JSON.stringify([activeLanguage(), options]);
    const formatter = formatters.get(key) ?? make(activeLanguage(), options);
    formatters.set(key, formatter);
    return formatter;
  };
}

const dateFormat = cached(
  (language, options: Intl.DateTimeFormatOptions) => new Intl.DateTimeFormat(language, options),
);
const numberFormat = cached((language, options?: Intl.NumberFormatOptions) => new Intl.NumberFormat(language, options));

/** A text that is not a date is given back as it is. */
export function formatLocalDateTime(value: string, options?: Intl.DateTimeFormatOptions): string {
  const time = Date.parse(value);
  if (Number.isNaN(time)) return value;
  return dateFormat({ dateStyle: "medium", timeStyle: "short", timeZone: localTimeZone, ...options }).format(time);
}

export const formatEventTimestamp = (value: string) => formatLocalDateTime(value, { timeStyle: "medium" });

export const formatLocalNumber = (value: number, options?: Intl.NumberFormatOptions) =>
  numberFormat(options).format(value);

/** The singular or the plural of a text that shows a count. */
export const countText = (key: TextKey, count: number) => t(key, { count, formattedCount: formatLocalNumber(count) });
