import { create } from "zustand";
import { describeCommandError } from "../../bridge";
import { omittedNote, startOf } from "../longText";

export type NotificationTone = "error" | "success" | "info";

export interface AppNotification {
  id: number;
  tone: NotificationTone;
  message: string;
  createdAt: number;
  /** Once it has expired or was dismissed it is never shown again, but it keeps its place in the list. */
  dismissed: boolean;
  /** The clock stands still, with the time that was left, while the pointer or the focus is on the toast. */
  clock: { expiresAt: number } | { remainingMs: number };
}

const notificationLifetime: Record<NotificationTone, number> = { error: 12_000, success: 5_000, info: 7_000 };
const mergeWindowMs = 5_000;
/** Dismissed entries count too, so a flood of messages pushes out even those not yet read. */
const listLimit = 50;
/** A server's text in a message can be megabytes long. Past this length it is cut, with a note. */
const longestMessage = 4_096;

const errorWords = /error|failed|invalid|mismatch|not allowed|timed out|could not|^\d{3}\s/i;
const successWords =
  /saved|loaded|started|submitted|restored|accepted|replaced|created|succeeded|completed|signed in|logged out|trusted/i;

/** The tone that a message's words suggest, for a message whose outcome nothing else tells. */
export function notificationTone(message: string): NotificationTone {
  if (errorWords.test(message)) return "error";
  return successWords.test(message) ? "success" : "info";
}

/** Every notification of this run, newest first, the dismissed ones included. */
export const useNotifications = create<AppNotification[]>(() => []);

export const isVisible = (entry: AppNotification) => !entry.dismissed;

const update = (change: (list: AppNotification[]) => AppNotification[]) => useNotifications.setState(change, true);

/** Leaves the list as it is when no entry changes, so that nothing renders for nothing. */
function updateEntries(change: (entry: AppNotification) => AppNotification) {
  update((list) => {
    const next = list.map(change);
    return next.some((entry, index) => entry !== list[index]) ? next : list;
  });
}

const dismissed = (entry: AppNotification): AppNotification => ({ ...entry, dismissed: true });

let lastId = 0;
let heldBack = 0;

/** Runs `report` with every notice that it raises held back, for a failure that has been told already. */
export function withoutNotices(report: () => void) {
  heldBack++;
  try {
    report();
  } finally {
    heldBack--;
  }
}

function add(text: string, tone: NotificationTone) {
  const { start, omitted } = startOf(text.trim(), longestMessage);
  const message = omitted > 0 ? `${start}${omittedNote(omitted)}` : start;
  if (!message || heldBack > 0) return;
  const now = Date.now();
  update((list) => {
    const repeated = list.find(
      (other) =>
        isVisible(other) && other.tone === tone && other.message === message && now - other.createdAt <= mergeWindowMs,
    );
    const clock = { expiresAt: now + notificationLifetime[tone] };
    const entry = { id: repeated?.id ?? ++lastId, tone, message, createdAt: now, dismissed: false, clock };
    return [entry, ...list.filter((other) => other !== repeated)].slice(0, listLimit);
  });
}

/**
 * Shows a message whose outcome only its words tell. An empty text dismisses the notification on show. Where the
 * caller knows whether something succeeded or failed, `notifySuccess` and `notifyError` say so instead.
 */
export function notify(text: string) {
  if (text.trim()) return add(text, notificationTone(text.trim()));
  const shown = useNotifications.getState().find(isVisible);
  if (shown) dismissNotification(shown.id);
}

/** Shows that something succeeded, whatever its words: "Submitted a kick request for Error404." is no failure. */
export const notifySuccess = (text: string) => add(text, "success");

/** Shows that something failed or was refused, whatever its words: "The saved session..." is no success. */
export const notifyError = (text: string) => add(text, "error");

export const notifyFailure = (failure: unknown) => notifyError(describeCommandError(failure));

export const isNotificationShown = () => useNotifications.getState().some(isVisible);

const isShown = (entry: AppNotification, id: number) => entry.id === id && isVisible(entry);

export const dismissNotification = (id: number) =>
  updateEntries((entry) => (isShown(entry, id) ? dismissed(entry) : entry));

export function pauseNotification(id: number) {
  const now = Date.now();
  updateEntries((entry) => {
    const { clock } = entry;
    if (!isShown(entry, id) || !("expiresAt" in clock)) return entry;
    return { ...entry, clock: { remainingMs: Math.max(0, clock.expiresAt - now) } };
  });
}

export function resumeNotification(id: number) {
  const now = Date.now();
  updateEntries((entry) => {
    const { clock } = entry;
    if (!isShown(entry, id) || !("remainingMs" in clock)) return entry;
    return { ...entry, clock: { expiresAt: now + clock.remainingMs } };
  });
}

export function sweepNotifications() {
  const now = Date.now();
  updateEntries((entry) =>
    isVisible(entry) && "expiresAt" in entry.clock && entry.clock.expiresAt <= now ? dismissed(entry) : entry,
  );
}
