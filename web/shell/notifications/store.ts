import { create } from "zustand";
import { describeCommandError } from "../../bridge";

export type NotificationTone = "error" | "success" | "info";

export interface AppNotification {
  id: number;
  tone: NotificationTone;
  message: string;
  createdAt: number;
  /** The clock stands still, with the time that was left, while the pointer or the focus is on the toast. */
  clock: { expiresAt: number } | { remainingMs: number };
}

const notificationLifetime: Record<NotificationTone, number> = { error: 12_000, success: 5_000, info: 7_000 };
const mergeWindowMs = 5_000;
const listLimit = 50;

const errorWords = /error|failed|invalid|mismatch|not allowed|timed out|could not|^\d{3}\s/i;
const successWords =
  /saved|loaded|started|submitted|restored|accepted|replaced|created|succeeded|completed|signed in|logged out|trusted/i;

export function notificationTone(message: string): NotificationTone {
  if (errorWords.test(message)) return "error";
  return successWords.test(message) ? "success" : "info";
}

/** The notifications still to be shown, newest first. */
export const useNotifications = create<AppNotification[]>(() => []);

const update = (change: (list: AppNotification[]) => AppNotification[]) => useNotifications.setState(change, true);

let lastId = 0;

function add(message: string, tone: NotificationTone) {
  const now = Date.now();
  update((list) => {
    const repeated = list.find(
      (other) => other.tone === tone && other.message === message && now - other.createdAt <= mergeWindowMs,
    );
    const clock = { expiresAt: now + notificationLifetime[tone] };
    const entry = { id: repeated?.id ?? ++lastId, tone, message, createdAt: now, clock };
    return [entry, ...list.filter((other) => other !== repeated)].slice(0, listLimit);
  });
}

/** Shows a message in the tone that its words suggest. An empty text dismisses the notification on show. */
export function notify(text: string) {
  const message = text.trim();
  if (message) add(message, notificationTone(message));
  else update((list) => list.slice(1));
}

/** Shows that something failed or was refused, whatever its words: "The saved session..." is no success. */
export function notifyError(text: string) {
  if (text.trim()) add(text.trim(), "error");
}

export const notifyFailure = (failure: unknown) => notifyError(describeCommandError(failure));

export const isNotificationShown = () => useNotifications.getState().length > 0;

export const dismissNotification = (id: number) => update((list) => list.filter((entry) => entry.id !== id));

function setClock(id: number, change: (clock: AppNotification["clock"]) => AppNotification["clock"]) {
  update((list) => list.map((entry) => (entry.id === id ? { ...entry, clock: change(entry.clock) } : entry)));
}

export const pauseNotification = (id: number) =>
  setClock(id, (clock) => ("expiresAt" in clock ? { remainingMs: Math.max(0, clock.expiresAt - Date.now()) } : clock));

export const resumeNotification = (id: number) =>
  setClock(id, (clock) => ("remainingMs" in clock ? { expiresAt: Date.now() + clock.remainingMs } : clock));

export function sweepNotifications() {
  const now = Date.now();
  const isOver = ({ clock }: AppNotification) => "expiresAt" in clock && clock.expiresAt <= now;
  update((list) => (list.some(isOver) ? list.filter((entry) => !isOver(entry)) : list));
}
