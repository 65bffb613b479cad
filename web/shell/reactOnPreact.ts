import compat from "preact/compat";
import { useLayoutEffect, useReducer, useState } from "preact/hooks";

// Its types declare one `export =`; the module itself has the named exports, which are React's.
// @ts-expect-error
export * from "preact/compat";

/**
 * As Preact's, but subscribed as the component is put in the page, not in its effects. Those run a task later, so a
 * store that changed in between, as when a page starts its load as it is put in, would be shown as it was for a task,
 * and then replaced: a list held from before a visit's "Loading...", say. A parent's layout effects run after its
 * children's, so by then every reader is subscribed, and each is drawn anew before the task ends, as React draws them.
 */
export function useSyncExternalStore<Snapshot>(
  subscribe: (onStoreChange: () => void) => () => void,
  getSnapshot: () => Snapshot,
): Snapshot {
  const value = getSnapshot();
  const [, redraw] = useReducer((draws: number) => draws + 1, 0);
  const [shown] = useState(() => ({ value, getSnapshot }));
  shown.value = value;
  shown.getSnapshot = getSnapshot;
  useLayoutEffect(() => {
    const redrawIfChanged = () => {
      if (!Object.is(shown.value, shown.getSnapshot())) redraw(undefined);
    };
    redrawIfChanged();
    return subscribe(redrawIfChanged);
  }, [subscribe, shown]);
  return value;
}

export default { ...compat, useSyncExternalStore };
