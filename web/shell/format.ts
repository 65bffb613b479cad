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

// `toLocaleString` builds its formatter anew on each call, which long lists feel.
const timestampFormat = builtOnFirstUse(
  () =>
    new Intl.DateTimeFormat(undefined, {
      year: "numeric",
      month: "numeric",
      day: "numeric",
      hour: "numeric",
      minute: "numeric",
      second: "numeric",
    }),
);

/** A server's date-time in the local zone and locale. What cannot be read as one is shown as it came. */
export function formatTimestamp(value: string | null | undefined) {
  if (!value) return "n/a";
  const time = Date.parse(value);
  return Number.isNaN(time) ? value : timestampFormat().format(time);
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
