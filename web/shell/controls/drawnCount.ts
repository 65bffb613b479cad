import { useEffect, useRef, useState } from "react";

/**
 * How many entries of a long list to draw: `first` at once, and `further` more each time that the element at `end`, put
 * after the last one drawn, comes into view. A server can send thousands of entries, and drawing all of them at once
 * would hold the window. The count goes back to `first` when `since` changes, such as the filters of the list.
 */
export function useDrawnCount(
  total: number,
  { first, further, since }: { first: number; further: number; since?: unknown },
) {
  const [drawn, setDrawn] = useState({ since, count: first });
  const count = drawn.since === since ? drawn.count : first;
  const end = useRef<HTMLDivElement>(null);

  useEffect(() => {
    if (count >= total || !end.current) return;
    const observer = new IntersectionObserver((entries) => {
      if (entries.some((entry) => entry.isIntersecting)) setDrawn({ since, count: count + further });
    });
    observer.observe(end.current);
    return () => observer.disconnect();
  }, [since, count, total, further]);

  return { count, end };
}
