import { afterEach, expect, test, vi } from "vitest";
import { formatTimestamp, humanizeKey, normalizeWindowsPath, numericDateTime, numericDateTimeFields } from "./format";

afterEach(() => {
  vi.unstubAllGlobals();
  vi.unstubAllEnvs();
});

const moments = [
  "2026-03-29T00:59:59Z",
  "2026-03-29T01:00:00Z",
  "2026-10-25T00:30:00Z",
  "2026-11-01T06:30:00Z",
  "2026-12-31T23:59:59.999Z",
  "2027-01-01T00:00:00Z",
  "2026-07-04T11:59:59Z",
  "2026-07-04T12:00:00Z",
  "2026-07-04T12:00:01Z",
  "1970-01-01T00:00:00Z",
  "0001-01-01T12:00:00Z",
  "9999-12-31T10:00:00Z",
].map(Date.parse);

test.each(["Europe/Berlin", "America/New_York", "Asia/Kolkata", "Pacific/Chatham", "America/St_Johns"])(
  "in American English a moment reads as Intl writes it, in %s",
  (zone) => {
    vi.stubEnv("TZ", zone);
    vi.stubGlobal("navigator", { language: "en-US" });
    const written = new Intl.DateTimeFormat("en-US", numericDateTimeFields);
    const unused = () => "";
    for (const time of moments) {
      expect(numericDateTime(time, unused)).toBe(written.format(time));
      expect(numericDateTime(time, unused)).toBe(new Date(time).toLocaleString("en-US"));
    }
  },
);

test("another language, an era, and no moment at all are left to the formatter given", () => {
  const otherwise = (time: number) => `other ${time}`;
  vi.stubGlobal("navigator", { language: "de-DE" });
  expect(numericDateTime(0, otherwise)).toBe("other 0");
  vi.stubGlobal("navigator", { language: "en-US" });
  for (const time of [Date.parse("0000-12-31T12:00:00Z"), Date.parse("+010000-01-01T12:00:00Z"), Number.NaN])
    expect(numericDateTime(time, otherwise)).toBe(`other ${time}`);
});

test("a timestamp is shown in local time, and what is none as it came", () => {
  const moment = "2026-03-29T01:30:05Z";
  expect(formatTimestamp(moment)).toBe(new Date(moment).toLocaleString());
  expect(["", null, "soon"].map(formatTimestamp)).toEqual(["n/a", "n/a", "soon"]);
});

test("a key becomes words", () => {
  expect(["-needs__re-start rCON", "", null].map(humanizeKey)).toEqual(["Needs Re Start RCON", "Unknown", "Unknown"]);
});

test.each([
  [String.raw`C:\Pal\Saved`, String.raw`C:\Pal\Saved`],
  [String.raw`C:\\Pal\\Saved`, String.raw`C:\Pal\Saved`],
  [String.raw`\\nas\\share`, String.raw`\\nas\share`],
  [String.raw`C:\\\Pal`, String.raw`C:\\Pal`],
])("the path %s is shown as %s", (path, shown) => {
  expect(normalizeWindowsPath(path)).toBe(shown);
});
