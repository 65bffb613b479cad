import { type KeyboardEvent, type ReactElement, useLayoutEffect, useRef } from "react";
import { classNames } from "../../shell";
import { type GrowingEdge, ReadingPlace } from "./readingPlace";
import "./output.css";

interface LiveScrollerProps {
  label: string;
  /** Where rows arrive by themselves. The box starts there, and stays there until the reader scrolls away. */
  follow: GrowingEdge | null;
  className?: string;
  /** One element, whose children are the rows, or a list drawn in parts (`drawn-list`) around that element. */
  children: ReactElement;
}

const headings: Record<string, GrowingEdge> = { ArrowUp: "start", PageUp: "start", ArrowDown: "end", PageDown: "end" };
const jumps: Record<string, GrowingEdge> = { Home: "start", End: "end" };

/**
 * A list drawn in parts holds its rows beside the mark that draws the next part. Taken for a row, that mark, which moves
 * down with each part, would carry the reader along to the new end, and so draw every part at once.
 */
function rowsIn(child: Element | null | undefined) {
  return child?.classList.contains("drawn-list") ? child.firstElementChild : child;
}

/** A scrolling box that keeps the reader's place while its rows change. */
export function LiveScroller({ label, follow, className, children }: LiveScrollerProps) {
  const boxRef = useRef<HTMLElement>(null);
  const placeRef = useRef<ReadingPlace>(null);
  const firstFollow = useRef(follow);

  useLayoutEffect(() => {
    const box = boxRef.current;
    const rows = rowsIn(box?.firstElementChild);
    if (!box || !(rows instanceof HTMLElement)) return;
    const place = new ReadingPlace(box, rows, firstFollow.current);
    placeRef.current = place;
    const sizes = new ResizeObserver(() => place.restore());
    sizes.observe(box);
    sizes.observe(rows);
    return () => sizes.disconnect();
  }, []);

  // After every render: rows can come and go without changing the height.
  useLayoutEffect(() => {
    if (!placeRef.current) return;
    placeRef.current.edge = follow;
    placeRef.current.restore();
  });

  function onKeyDown(event: KeyboardEvent) {
    const [heading, jump] = [headings[event.key], jumps[event.key]];
    if (heading) placeRef.current?.headFor(heading);
    if (!jump || event.shiftKey) return;
    event.preventDefault();
    placeRef.current?.jumpTo(jump);
  }

  return (
    <section
      ref={boxRef}
      aria-label={label}
      // biome-ignore lint/a11y/noNoninteractiveTabindex: the keyboard scrolls only what has the focus
      tabIndex={0}
      className={classNames("live-scroller", className)}
      onScroll={() => placeRef.current?.scrolled()}
      onWheel={({ deltaY }) => deltaY !== 0 && placeRef.current?.headFor(deltaY < 0 ? "start" : "end")}
      onKeyDown={onKeyDown}
    >
      {children}
    </section>
  );
}
