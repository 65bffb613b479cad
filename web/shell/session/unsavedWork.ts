import type { ConnectionProfile, LoginResponse } from "../../bridge";
import { askConfirmation } from "../dialogs/dialogs";
import { listed } from "../format";
import { type Session, selectedProfile, userIdOf, useSessionStore } from "./store";

/** What is typed in a form now, and what puts it back into a later sign-in. */
export interface HeldWork {
  /** How the notice names it: "the startup options". */
  name: string;
  restore: (session: Session) => Promise<void> | void;
}

/** A form whose edits a sign-out would discard. */
export interface UnsavedForm {
  isUnsaved: () => boolean;
  /** Only for a form that outlives a lost session, and called only while it is unsaved. */
  hold?: () => HeldWork;
}

const forms: UnsavedForm[] = [];

/**
 * The work of one operator on each profile, in memory only, so that a session lost on another profile meanwhile keeps
 * it. A newer loss of unsaved work on the same profile takes its place.
 */
const held = new Map<string, { userId: string; work: HeldWork[] }>();

/** A form registers itself as its module is loaded: one that was never loaded holds nothing. */
export function registerUnsavedForm(form: UnsavedForm) {
  forms.push(form);
}

const hasUnsavedWork = () => forms.some((form) => form.isUnsaved());

/** True when nothing typed would be lost, or the user accepts the loss. */
export const mayDiscardUnsavedWork = (question: string) => !hasUnsavedWork() || askConfirmation(question);

/**
 * For a session that the server has ended under the user: what is typed is kept for the same operator's next sign-in on
 * this profile. To be called before the session is dropped.
 */
export function holdUnsavedWork() {
  const profile = selectedProfile();
  const userId = userIdOf(useSessionStore.getState().loginResult);
  if (!profile || !userId) return;
  const work = forms.flatMap((form) => (form.hold && form.isUnsaved() ? [form.hold()] : []));
  if (work.length > 0) held.set(profile.id, { userId, work });
}

/**
 * After a sign-in, puts back what its operator had typed on this profile before the last session was lost, and gives
 * the text that says so, or an empty one. Another operator's sign-in on the profile ends what was held for it.
 */
export async function bringBackUnsavedWork(profile: ConnectionProfile, loginResult: LoginResponse, session: Session) {
  const kept = held.get(profile.id);
  if (!kept) return "";
  held.delete(profile.id);
  const { userId, work } = kept;
  if (userId !== userIdOf(loginResult)) return "";
  for (const { restore } of work) await Promise.resolve(restore(session)).catch(() => {});
  return `Your unsaved work from before the session ended is back: ${listed(work.map(({ name }) => name))}.`;
}
