import { type ComponentType, useEffect, useState } from "react";
import type { RouteKey } from "./routes";

/** A page whose code is a chunk of its own, so that the first screen neither reads nor runs it. */
export interface PageChunk<Props extends object> {
  /** There once the chunk is in. */
  page?: ComponentType<Props>;
  preload(): Promise<void>;
}

export function pageChunk<Props extends object>(load: () => Promise<ComponentType<Props>>): PageChunk<Props> {
  let loading: Promise<void> | undefined;
  const chunk: PageChunk<Props> = {
    preload() {
      loading ??= load().then(
        (page) => {
          chunk.page = page;
        },
        (cause: unknown) => {
          // The next visit asks again.
          loading = undefined;
          throw cause;
        },
      );
      return loading;
    },
  };
  return chunk;
}

/**
 * Shows a chunk's page, asking for the chunk on the way to it if nothing has asked for it yet; until it is in, the
 * page's place stays empty. Not a `lazy` component: under a suspense boundary the page would come on show only
 * some 300 ms after its code had arrived.
 */
export function ChunkedPage<Props extends object>({ chunk, props }: { chunk: PageChunk<Props>; props: Props }) {
  const [failure, setFailure] = useState<{ cause: unknown } | null>(null);
  const [, setLoaded] = useState(false);
  // Asked for even when the render found the page: it may have come in since, and the call is answered at once.
  useEffect(() => {
    chunk.preload().then(
      () => setLoaded(true),
      (cause: unknown) => setFailure({ cause }),
    );
  }, [chunk]);
  // The page's boundary shows the failure in its place.
  if (failure) throw failure.cause;
  const { page: Page } = chunk;
  return Page ? <Page {...props} /> : null;
}

let routeChunks: Partial<Record<RouteKey, { preload(): Promise<void> }>> = {};

/** The chunks of the pages that have one, by route. */
export function setRouteChunks(chunks: typeof routeChunks) {
  routeChunks = chunks;
}

/**
 * Asks for the chunk of a route's page before it is shown: as a pointer or the keyboard's focus comes to its button, or
 * as a sign-in heads for it. Only what is visited is read: the others would cost memory for nothing.
 */
export function preloadRoute(route: RouteKey) {
  // A chunk that failed to load says so when its page is shown.
  routeChunks[route]?.preload().catch(() => {});
}
