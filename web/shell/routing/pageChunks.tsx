import { type ComponentType, useEffect, useState } from "react";
import { LoadingState } from "../controls/EmptyState";
import { Page } from "../controls/Panel";

/** A page whose code is a chunk of its own, so that the first screen neither reads nor runs it. */
export interface PageChunk {
  /** There once the chunk is in. */
  page?: ComponentType;
  preload(): Promise<void>;
}

/** What a page that cannot be shown throws: its code did not come. Its cause may name internal addresses. */
export class PageCodeMissing extends Error {
  constructor(override readonly cause: unknown) {
    super("This page's code could not be loaded.");
  }
}

export function pageChunk(load: () => Promise<ComponentType>): PageChunk {
  let loading: Promise<void> | undefined;
  const chunk: PageChunk = {
    preload() {
      loading ??= load().then(
        (page) => {
          chunk.page = page;
        },
        (cause: unknown) => {
          // The next visit, or a press of "Try again", asks again.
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
 * Shows a chunk's page, asking for the chunk on the way to it if nothing has asked for it yet. The navigation keeps the
 * page being left on show until the code is in; where there is none, as at start-up, the page's loading state shows.
 * Not a `lazy` component: under a suspense boundary the page would come on show only some 300 ms after its code had
 * arrived.
 */
function ChunkedPage({ chunk, title }: { chunk: PageChunk; title: string }) {
  const [failure, setFailure] = useState<PageCodeMissing | null>(null);
  const [, setLoaded] = useState(false);
  // Asked for even when the render found the page: it may have come in since, and the call is answered at once.
  useEffect(() => {
    chunk.preload().then(
      () => setLoaded(true),
      (cause: unknown) => setFailure(new PageCodeMissing(cause)),
    );
  }, [chunk]);
  // The page's boundary shows the failure in its place.
  if (failure) throw failure;
  const { page: Loaded } = chunk;
  if (Loaded) return <Loaded />;
  return (
    <Page title={title}>
      <LoadingState>Loading this page...</LoadingState>
    </Page>
  );
}

/** The component that shows a chunk's page. */
export const pageOfChunk = (chunk: PageChunk, title: string) => () => <ChunkedPage chunk={chunk} title={title} />;
