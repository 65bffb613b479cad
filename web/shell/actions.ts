import { isBusy, whileBusy } from "./busy";
import { notify, notifyFailure, notifySuccess } from "./notifications/store";
import { recoverExpiredSession, withSession } from "./session/recovery";
import { sessionForCall } from "./session/renewal";
import { currentSession, type Session } from "./session/store";
import { reportOnce, serverAnswered, standingFailureOf } from "./toldFailures";

/** The text to notify on success, if any. It shows as a success whatever its words. */
// biome-ignore lint/suspicious/noConfusingVoidType: work without a success text returns nothing
type Outcome = Promise<string | void>;

export interface ActionOptions {
  /** Restore an expired session and run the work again. The text is shown when the session cannot be restored. */
  retry?: string;
  /** Restore an expired session but do not repeat the work. The text is shown when the session cannot be restored. */
  recover?: string;
  /** Takes the place of notifying a failure. It does not see those that a recovery has dealt with. */
  onFailure?: (failure: unknown) => void;
  /**
   * Lets the action start again while it runs, for a read whose newest answer wins. Without it a second start is
   * dropped, so that a double click on Save sends one save.
   */
  overlapping?: boolean;
}

async function attempt(held: Session, work: (session: Session) => Outcome, options: ActionOptions, asked: boolean) {
  const { retry, recover, onFailure = notifyFailure } = options;
  const session = await sessionForCall(held);
  try {
    const successText = await (retry ? withSession(session, retry, work) : work(session));
    serverAnswered();
    if (successText) notifySuccess(successText);
    return true;
  } catch (failure) {
    if (!recover || !(await recoverExpiredSession(session, failure, recover)))
      reportOnce(standingFailureOf(failure), () => onFailure(failure), { asked });
    return false;
  }
}

/**
 * Runs something that the user asked of the server: holds the busy key, dismisses the shown notification, and notifies
 * the text that `work` returns or its failure. Resolves with whether it succeeded. Does nothing without a session.
 */
export async function runAction(busyKey: string, work: (session: Session) => Outcome, options: ActionOptions = {}) {
  const session = currentSession();
  if (!session || (isBusy(busyKey) && !options.overlapping)) return false;
  notify("");
  // No recovery can have started a click, so there is no circle to break.
  return whileBusy(busyKey, () => attempt({ ...session, mayRecover: true }, work, options, true));
}

/** As `runAction`, for a load that starts by itself: it leaves the shown notification alone. */
export async function runLoad(busyKey: string, work: (session: Session) => Outcome, options: ActionOptions = {}) {
  const session = currentSession();
  return session ? whileBusy(busyKey, () => attempt(session, work, options, false)) : false;
}

/** As `runAction`, for something that needs no session. It never overlaps itself. */
export async function runLocalAction(busyKey: string, work: () => Outcome) {
  if (isBusy(busyKey)) return;
  notify("");
  return whileBusy(busyKey, async () => {
    try {
      const successText = await work();
      if (successText) notifySuccess(successText);
    } catch (failure) {
      notifyFailure(failure);
    }
  });
}
