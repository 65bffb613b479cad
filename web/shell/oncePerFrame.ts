import { useSyncExternalStore } from "react";
import type { StoreApi } from "zustand";
import { noteKeyPress, requestPacedFrame } from "./pacing";

/**
 * Makes a hook that reads a store which live events can change thousands of times a second. The store is always
 * current, but the hook's components render once per frame at most, all in one go, and not at all in a hidden window.
 * The value of a text box must come from the store's own hook, or typing would lag behind.
 */
export function oncePerFrame<State>(store: StoreApi<State>) {
  const listeners = new Set<() => void>();
  const render = () => {
    for (const listener of listeners) listener();
  };
  store.subscribe(() => listeners.size > 0 && requestPacedFrame(render));

  function subscribe(listener: () => void) {
    // However often it is added, it listens once.
    addEventListener("keydown", noteKeyPress, { capture: true });
    listeners.add(listener);
    return () => listeners.delete(listener);
  }

  return <Slice>(select: (state: State) => Slice) => useSyncExternalStore(subscribe, () => select(store.getState()));
}
