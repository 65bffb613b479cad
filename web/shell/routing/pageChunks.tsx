import { type ComponentType, useEffect, useState } from "react";

/** A page whose code is a chunk of its own, so that the first screen neither reads nor runs it. */
export interface PageChunk<Props extends object> {
  /** There once the chunk is in. */
  page?: ComponentType<Props>;
  preload(): Promise<void>;
}

const preloads: (() => Promise<void>)[] = [];

export function pageChunk<Props extends object>(load: () => Promise<ComponentType<Props>>): PageChunk<Props> {
  let loading: Promise<void> | undefined;
  const chunk: PageChunk<Props> = {
    preload() {
      loading ??= load().then((page) => {
        chunk.page = page;
      });
      return loading;
    },
  };
  preloads.push(chunk.preload);
  return chunk;
}

/**
 * Shows a chunk's page, asking for the chunk on the way to it if `preloadPageChunks` has not read it yet; until it is
 * in, the page's place stays empty. Not a `lazy` component: under a suspense boundary the page would come on show only
 * some 300 ms after its code had arrived.
 */
export function ChunkedPage<Props extends object>({ chunk, props }: { chunk: PageChunk<Props>; props: Props }) {
  const [failure, setFailure] = useState<{ cause: unknown } | null>(null);
  const [, setLoaded] = useState(false);
  useEffect(() => {
    if (!chunk.page)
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

/** Reads the pages' chunks one after another, each in a task of its own, so that a visit to any page is at once. */
export async function preloadPageChunks() {
  for (const preload of preloads) {
    await new Promise((resolve) => setTimeout(resolve));
    // A chunk that failed to load says so when its page is shown.
    await preload().catch(() => {});
  }
}
