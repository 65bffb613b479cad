import { recoverExpiredSession } from "./session/recovery";
import { sessionForCall } from "./session/renewal";
import { currentSession, type Session } from "./session/store";

export interface Poll {
  /** From the end of one cycle to the start of the next, so cycles never overlap. */
  intervalMs: number;
  firstCycle: "at-once" | "after-interval";
  /** Shown when the session has expired and cannot be restored. */
  recover: string;
  /** `isCurrent` turns false once the poll is stopped: an answer that arrives later must not be stored. */
  cycle: (session: Session, isCurrent: () => boolean) => Promise<void>;
  /** A failure that no recovery has dealt with. Without this, the poll carries on in silence. */
  onFailure?: (failure: unknown) => "continue" | "pause";
}

/** Polls with the present session, and returns the function that stops it. Start it anew when the session changes. */
export function startPolling({ intervalMs, firstCycle, recover, cycle, onFailure }: Poll): () => void {
  let current = true;
  let timer: ReturnType<typeof setTimeout> | undefined;

  function schedule(session: Session, delayMs: number) {
    if (current) timer = setTimeout(() => void run(session), delayMs);
  }

  async function run(held: Session) {
    // A cycle that comes round late, as after a wake from sleep, waits for the renewal that is due by then.
    const session = await sessionForCall(held);
    if (!current) return;
    try {
      await cycle(session, () => current);
      // The token has worked here, so a later refusal is a real expiry even if a recovery started this poll.
      schedule({ ...session, mayRecover: true }, intervalMs);
    } catch (failure) {
      if (!current || (await recoverExpiredSession(session, failure, recover))) return;
      if (onFailure?.(failure) !== "pause") schedule(session, intervalMs);
    }
  }

  const session = currentSession();
  if (session) schedule(session, firstCycle === "at-once" ? 0 : intervalMs);

  return () => {
    current = false;
    clearTimeout(timer);
  };
}
