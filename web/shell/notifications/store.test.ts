import { beforeEach, expect, test, vi } from "vitest";
import {
  dismissNotification,
  isVisible,
  notificationTone,
  notify,
  notifyFailure,
  notifySuccess,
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

/** What is still to be shown, newest first. */
const messages = () =>
  useNotifications
    .getState()
    .filter(isVisible)
    .map(({ message }) => message);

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

test("a known outcome sets the tone whatever the words say", () => {
  notifyFailure('409 {"code":"managed_settings_revision_conflict"}');
  notifySuccess("Submitted a kick request for Error404.");
  notifySuccess("Saved profile failed-over.");
  expect(useNotifications.getState()).toMatchObject([
    { tone: "success", message: "Saved profile failed-over." },
    { tone: "success", message: "Submitted a kick request for Error404." },
    { tone: "error", message: expect.stringContaining("completed") },
  ]);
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

test("a dismissed or expired notification keeps its place, and never shows or merges again", () => {
  notify("Backup created.");
  const [created] = useNotifications.getState();
  notify("Backup deleted.");
  dismissNotification(created?.id ?? 0);
  expect(messages()).toEqual(["Backup deleted."]);
  notify("Backup created.");
  expect(useNotifications.getState().map(({ id, dismissed }) => ({ id, dismissed }))).toEqual([
    { id: (created?.id ?? 0) + 2, dismissed: false },
    { id: (created?.id ?? 0) + 1, dismissed: false },
    { id: created?.id, dismissed: true },
  ]);
  expect(messagesAfter(5_000)).toEqual(["Backup deleted."]);
  expect(useNotifications.getState()).toHaveLength(3);
});

test("the list holds fifty entries, dismissed ones included, so the oldest leave even unread", () => {
  for (let count = 1; count <= 30; count++) notify(`Note ${count}.`);
  for (const { id } of useNotifications.getState().slice(0, 10)) dismissNotification(id);
  for (let count = 31; count <= 51; count++) notify(`Note ${count}.`);
  const list = useNotifications.getState();
  expect(list).toHaveLength(50);
  expect(list.at(-1)?.message).toBe("Note 2.");
  // 51 notified, 10 dismissed, and the first one pushed out.
  expect(messages()).toHaveLength(40);
});
