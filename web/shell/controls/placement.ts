import { useEffect, useEffectEvent, useLayoutEffect } from "react";

// A popup is fixed to the window, so that no scrolling panel clips it or has to scroll for it.

export type Side = "below" | "above";

const windowMargin = 12;
const gap = 8;

/** The height that a popup may take on one side of its anchor. */
export const roomOn = (side: Side, anchor: DOMRect) =>
  (side === "below" ? window.innerHeight - anchor.bottom : anchor.top) - gap - windowMargin;

/** Below, unless the popup does not fit there and has more room above. */
export const sideFor = (popup: HTMLElement, anchor: DOMRect): Side =>
  roomOn("below", anchor) >= Math.min(popup.offsetHeight, roomOn("above", anchor)) ? "below" : "above";

/** Puts a popup beside its anchor, and says with which of the anchor's edges it lines up. */
export function placePopup(popup: HTMLElement, anchor: DOMRect, side: Side) {
  const { offsetWidth: width, offsetHeight: height } = popup;
  const align = anchor.left + width > window.innerWidth - windowMargin ? "end" : "start";
  popup.style.left = `${Math.max(windowMargin, align === "end" ? anchor.right - width : anchor.left)}px`;
  popup.style.top = `${side === "below" ? anchor.bottom + gap : anchor.top - gap - height}px`;
  return align;
}

/** Calls `place` whenever a shown popup or its anchor may have moved: after a render, a scroll or a resize. */
export function usePlacement(place: () => void, shown = true) {
  const follow = useEffectEvent(place);

  useLayoutEffect(() => {
    if (shown) place();
  });

  useEffect(() => {
    if (!shown) return;
    const listening = new AbortController();
    for (const type of ["scroll", "resize"]) {
      window.addEventListener(type, () => follow(), { capture: true, signal: listening.signal });
    }
    return () => listening.abort();
  }, [shown]);
}
