import type { ReactNode, RefObject } from "react";

/**
 * A list drawn in parts, with the mark after it that `useDrawnCount` watches for the next part. A box that keeps the
 * reader's place (`LiveScroller`) knows it by its class, and reads the rows inside it.
 */
export function DrawnList({ end, children }: { end: RefObject<HTMLDivElement | null>; children: ReactNode }) {
  return (
    <div className="drawn-list">
      {children}
      <div ref={end} className="drawn-list-end" />
    </div>
  );
}
