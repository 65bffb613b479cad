/**
 * A value built when it is first asked for, and kept. The first `Intl` object of a page loads the locale's data, which
 * would otherwise hold up the start of every screen, whether it shows a date or not.
 */
export function builtOnFirstUse<Value>(build: () => Value): () => Value {
  let built: { value: Value } | undefined;
  return () => {
    built ??= { value: build() };
    return built.value;
  };
}

/** The fields of a server's date-time, as `Intl` names them. */
export const numericDateTimeFields = {
  year: "numeric",
  month: "numeric",
  day: "numeric",
  hour: "numeric",
  minute: "numeric",
  second: "numeric",
} as const;

// `toLocaleString` builds its formatter anew on each call, which long lists feel.
const timestampFormat = builtOnFirstUse(() => new Intl.DateTimeFormat(undefined, numericDateTimeFields));

const twoDigits = (value: number) => String(value).padStart(2, "0");

/**
 * A moment in the local zone, as `Intl` writes it with numeric fields, or else as `otherwise` writes it. In American
 * English, the page's usual language, the text is put together here: the first `Intl` formatter of a page maps about
 * 3 MB of the locale library's code and tables, which then stay for as long as the page is open. Years that would need
 * an era, and every other language, are left to `Intl`.
 */
export function numericDateTime(time: number, otherwise: (time: number) => string) {
  const date = new Date(time);
  const year = date.getFullYear();
  if (globalThis.navigator?.language !== "en-US" || !(year >= 1 && year <= 9999)) return otherwise(time);
  const hours = date.getHours();
  const clock = `${hours % 12 || 12}:${twoDigits(date.getMinutes())}:${twoDigits(date.getSeconds())}`;
  return `${date.getMonth() + 1}/${date.getDate()}/${year}, ${clock} ${hours < 12 ? "AM" : "PM"}`;
}

/** A server's date-time in the local zone and locale. What cannot be read as one is shown as it came. */
export function formatTimestamp(value: string | null | undefined) {
  if (!value) return "n/a";
  const time = Date.parse(value);
  return Number.isNaN(time) ? value : numericDateTime(time, (moment) => timestampFormat().format(moment));
}

/** "needs_restart" becomes "Needs Restart". */
export function humanizeKey(key: string | null | undefined) {
  if (!key) return "Unknown";
  return key
    .split(/[ _-]+/)
    .filter(Boolean)
    .map((word) => word.charAt(0).toUpperCase() + word.slice(1))
    .join(" ");
}

/** Undoes doubled separators. The two backslashes that begin a network path stay. */
export const normalizeWindowsPath = (path: string | null | undefined) =>
  (path ?? "").replace(/\\\\/g, (pair, offset: number) => (offset === 0 ? pair : "\\"));

/** "a", "a and b", "a, b and c". */
export const listed = (names: readonly string[]) =>
  names.length < 2 ? names.join("") : `${names.slice(0, -1).join(", ")} and ${names.at(-1)}`;
