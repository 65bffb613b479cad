import { useLayoutEffect, useRef } from "react";
import type { createLoadKey } from "./loadKey";
import { useStreamReturns } from "./session/liveUpdates";

interface AutomaticLoadOptions {
  /** What the load last ran for, kept beyond the component. Without one, the load runs once for each showing. */
  key?: ReturnType<typeof createLoadKey>;
  /** What the load depends on: a change of any runs it again. */
  parts?: readonly string[];
  /** Nothing starts while this is false, such as while the same load runs. */
  ready?: boolean;
  /** Read when the component comes on show: a load that failed before runs again. */
  againOnShow?: boolean;
}

/**
 * Starts a load that the page makes by itself, before the paint, so that its loading state is the first thing shown.
 * It runs once for each value of its parts, and once more each time the live stream has come back after an outage,
 * which may have failed the last load or taken the events that kept it current. `isCurrent` holds while this is the
 * newest load of the component and the component is on show.
 */
export function useAutomaticLoad(
  load: (isCurrent: () => boolean) => void,
  { key, parts = [], ready = true, againOnShow = false }: AutomaticLoadOptions = {},
) {
  const returns = useStreamReturns();
  const claimed = [...parts, String(returns)].join("|");
  const own = useRef({ claimed: null as string | null, started: 0, shown: false });

  // biome-ignore lint/correctness/useExhaustiveDependencies: read once, when the component comes on show
  useLayoutEffect(() => {
    own.current.shown = true;
    if (againOnShow) key?.forget();
    return () => {
      own.current.shown = false;
    };
  }, []);

  // biome-ignore lint/correctness/useExhaustiveDependencies: `claimed` stands for the parts; `load` may be a new closure each render
  useLayoutEffect(() => {
    const held = own.current;
    if (!ready || !(key ? key.claim(claimed) : held.claimed !== claimed)) return;
    held.claimed = claimed;
    const started = ++held.started;
    load(() => held.shown && held.started === started);
  }, [ready, claimed]);
}
