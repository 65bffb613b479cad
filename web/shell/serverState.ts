import { create } from "zustand";
import { leaveServerScope } from "../bridge";

const resets: (() => void)[] = [];

/** Has `reset` run with every `resetServerState`. For state that does not live in a server store. */
export function onResetServerState(reset: () => void) {
  resets.push(reset);
}

/** A store of state that belongs to the server of a sign-in: `resetServerState` returns it to its initial value. */
export function createServerStore<State extends object>(initial: () => State) {
  const store = create<State>(initial);
  onResetServerState(() => store.setState(initial(), true));
  return store;
}

/** Forgets everything that belongs to the server of a sign-in, and drops the answers still to come from it. */
export function resetServerState() {
  leaveServerScope();
  for (const reset of resets) reset();
}
