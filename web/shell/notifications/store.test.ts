import { beforeEach, expect, test, vi } from "vitest";
import {
  notificationTone,
  notify,
  notifyFailure,
  pauseNotification,
  resumeNotification,
  sweepNotifications,
  useNotifications,
} from "./store";

beforeEach(() => {
  vi.useFakeTimers();
  useNotifications.setState([], true);
  return () => vi.useRealTimers();
});

const messages = () => useNotifications.getState().map(({ message }) => message);

function messagesAfter(milliseconds: number) {
  vi.advanceTimersByTime(milliseconds);
  sweepNotifications();
  return messages();
}

test.each([
  ["Server restarted.", "success"],
  ["Backup deleted.", "info"],
  ["Saved session refresh succeeded, but opening the server tools failed.", "error"],
  ["404 page not found", "error"],
])("%j has the tone %s", (message, tone) => {
  expect(notificationTone(message)).toBe(tone);
});

test("a failure has the error tone whatever its words", () => {
  notifyFailure('409 {"code":"managed_settings_revision_conflict"}');
  expect(useNotifications.getState()).toMatchObject([{ tone: "error", message: expect.stringContaining("completed") }]);
});

test("each tone has its lifetime, and an empty text dismisses only the newest", () => {
  for (const message of ["It failed.", "Noted.", "Saved.", "Dismissed.", "  "]) notify(message);
  expect(messagesAfter(4_999)).toEqual(["Saved.", "Noted.", "It failed."]);
  expect(messagesAfter(1)).toEqual(["Noted.", "It failed."]);
  expect(messagesAfter(2_000)).toEqual(["It failed."]);
  expect(messagesAfter(5_000)).toEqual([]);
});

test("a message repeated within five seconds takes the earlier one's place", () => {
  notify("It failed.");
  notify("Noted.");
  vi.advanceTimersByTime(5_000);
  notify("It failed.");
  expect(messages()).toEqual(["It failed.", "Noted."]);
  vi.advanceTimersByTime(5_001);
  notify("It failed.");
  expect(messages()).toEqual(["It failed.", "It failed.", "Noted."]);
});

test("a paused notification keeps the time it had left", () => {
  notify("Saved.");
  const id = useNotifications.getState()[0]?.id ?? 0;
  vi.advanceTimersByTime(3_000);
  pauseNotification(id);
  expect(messagesAfter(30_000)).toEqual(["Saved."]);
  resumeNotification(id);
  expect(messagesAfter(1_999)).toEqual(["Saved."]);
  expect(messagesAfter(1)).toEqual([]);
});
