import { useSyncExternalStore } from "react";
import type { StoreApi } from "zustand";

/**
 * Makes a hook that reads a store which live events can change thousands of times a second. The store is always
 * current, but the hook's components render once per frame at most, all in one go, and not at all in a hidden window.
 * The value of a text box must come from the store's own hook, or typing would lag behind.
 */
export function oncePerFrame<State>(store: StoreApi<State>) {
  const listeners = new Set<() => void>();
  let isScheduled = false;

  store.subscribe(() => {
    if (isScheduled || listeners.size === 0) return;
    isScheduled = true;
    requestAnimationFrame(() => {
      isScheduled = false;
      for (const listener of listeners) listener();
    });
  });

  function subscribe(listener: () => void) {
    listeners.add(listener);
    return () => listeners.delete(listener);
  }

  return <Slice>(select: (state: State) => Slice) => useSyncExternalStore(subscribe, () => select(store.getState()));
}
