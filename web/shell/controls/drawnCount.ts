import { useEffect, useRef, useState } from "react";

/**
 * How many entries of a long list to draw: `first` at once, and `further` more each time that the element at `end`, put
 * after the last one drawn, comes into view. A server can send thousands of entries, and drawing all of them at once
 * would hold the window. The count goes back to `first` when `since` changes, such as the filters of the list. The
 * mark is a `div` unless a list that scrolls itself needs one of its own items as the mark.
 */
export function useDrawnCount<Mark extends Element = HTMLDivElement>(
  total: number,
  { first, further, since }: { first: number; further: number; since?: unknown },
) {
  const [drawn, setDrawn] = useState({ since, count: first });
  const count = drawn.since === since ? drawn.count : first;
  const end = useRef<Mark>(null);

  useEffect(() => {
    const mark = end.current;
    if (count >= total || !mark) return;
    // From the count drawn by then: the listeners of the last count are still attached until this effect runs again.
    const drawMore = () =>
      setDrawn((drawn) => ({ since, count: (drawn.since === since ? drawn.count : first) + further }));
    const observer = new IntersectionObserver((entries) => {
      if (entries.some((entry) => entry.isIntersecting)) drawMore();
    });
    observer.observe(mark);
    // The observer speaks only after the next frame, and a key held down or a busy machine may Tab past the last entry
    // before that. Focus that reaches the mark draws the next entries at once, so that the next Tab goes on to them.
    const onFocus = ({ target }: FocusEvent) => {
      if (target instanceof Element && target.getBoundingClientRect().bottom > mark.getBoundingClientRect().top)
        drawMore();
    };
    const list = mark.parentElement;
    list?.addEventListener("focusin", onFocus);
    return () => {
      observer.disconnect();
      list?.removeEventListener("focusin", onFocus);
    };
  }, [since, count, total, first, further]);

  return { count, end };
}
