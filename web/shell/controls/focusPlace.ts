/**
 * Where the keyboard's focus stands, so that it can go back there when the control that held it leaves: a dialog
 * closes, or a confirmed action removes its row. Without this the focus falls to the page's body, and the next Tab
 * starts again at the top of the window.
 */

/** The page area, the header and each dialog: the focus goes back only inside the region that it left. */
export const focusRegion = { "data-focus-region": "" } as const;

/**
 * The page area, which takes the focus when the region that held it has no control left: a banner whose way on has
 * done its work and gone, say. The next Tab then goes on in the page, not at the window's top.
 */
export const pageRegion = { "data-focus-region": "page" } as const;

const candidates = "a[href], button, input, select, textarea, [contenteditable=true], [tabindex]";

/** The controls inside that Tab reaches, in order. */
export const tabStops = (box: Element) =>
  [...box.querySelectorAll<HTMLElement>(candidates)].filter(
    (element) => element.tabIndex >= 0 && !element.matches(":disabled") && element.getClientRects().length > 0,
  );

export interface FocusPlace {
  control: HTMLElement;
  /** Each box around the control, nearest first, up to its region, with the number of tab stops before it there. */
  boxes: { box: Element; index: number }[];
}

export function placeOf(control: Element | null): FocusPlace | null {
  const region = control?.closest("[data-focus-region]");
  if (!(control instanceof HTMLElement) || !region || control === region) return null;
  const stops = tabStops(region);
  const before = stops.slice(0, Math.max(0, stops.indexOf(control)));
  const boxes: FocusPlace["boxes"] = [];
  for (let box = control.parentElement; box && region.contains(box); box = box.parentElement) {
    boxes.push({ box, index: before.filter((stop) => box.contains(stop)).length });
  }
  return { control, boxes };
}

/**
 * A button of ours that its own action disabled only marks itself so while it holds the focus (see `Button`), so it
 * may be given the focus back: the keyboard stays on "Stopping..." rather than jumping elsewhere.
 */
function takeFocus(control: HTMLElement) {
  if (!control.isConnected || control.closest("[inert]")) return false;
  if (control instanceof HTMLButtonElement && control.disabled && control.hasAttribute("data-keeps-focus")) {
    control.disabled = false;
    control.focus({ preventScroll: true });
    if (document.activeElement !== control) control.disabled = true;
  } else {
    control.focus({ preventScroll: true });
  }
  return document.activeElement === control;
}

/**
 * To the control itself if it can take the focus, else to the control now nearest its place in its list or section,
 * else, where its region has none left, to the page.
 */
export function returnFocus(place: FocusPlace | null) {
  if (!place || takeFocus(place.control)) return;
  for (const { box, index } of place.boxes) {
    if (!box.isConnected) continue;
    const stops = tabStops(box);
    const nearest = stops[Math.min(index, stops.length - 1)];
    if (nearest) return nearest.focus();
  }
  document.querySelector<HTMLElement>('[data-focus-region="page"]')?.focus({ preventScroll: true });
}

/**
 * Watches for the control that holds the focus leaving the page, as a row does when the action that its button
 * confirmed removes it, and hands the focus to the nearest control instead. Returns the function that stops it.
 */
export function keepFocusInPlace(root: Node = document) {
  let place: FocusPlace | null = null;
  // The control that the focus left for nowhere while it could still hold it, until that move is judged.
  let leftForNowhere: HTMLElement | null = null;

  const noteFocus = (event: Event) => {
    place = placeOf(event.target as Element | null);
    leftForNowhere = null;
  };
  // A move elsewhere is the user's, and always wins: the control may then be disabled by its own blur (see `Button`),
  // which must not read as the control having lost the focus. Seen in the capture phase, before the page's handlers
  // re-render anything. A window that loses the focus to a native box keeps its active element, and gets the focus
  // back there; meanwhile the control may go.
  const noteBlur = (event: FocusEvent) => {
    const left = event.target;
    if (!(left instanceof HTMLElement) || place?.control !== left || document.activeElement === left) return;
    if (left.matches(":disabled") || left.closest("[inert]")) return;
    if (event.relatedTarget instanceof Element) {
      place = null;
      return;
    }
    // For nowhere: a click beside every control, which is the user's choice, or the control being removed, which
    // Chromium reports as a blur while the control is still there.
    leftForNowhere = left;
    queueMicrotask(() => {
      if (leftForNowhere !== left) return;
      leftForNowhere = null;
      if (left.isConnected && place?.control === left) place = null;
    });
  };
  const observer = new MutationObserver(() => {
    const focused = document.activeElement;
    if (!place || (focused && focused !== document.body)) return;
    const { control } = place;
    const disabledWhileHeld = control.matches(":disabled") && leftForNowhere !== control;
    if (control.isConnected && !disabledWhileHeld && !control.closest("[inert]")) return;
    const lost = place;
    place = null;
    returnFocus(lost);
  });

  root.addEventListener("focusin", noteFocus);
  root.addEventListener("focusout", noteBlur as EventListener, { capture: true });
  observer.observe(root, { childList: true, subtree: true, attributes: true, attributeFilter: ["disabled"] });
  return () => {
    root.removeEventListener("focusin", noteFocus);
    root.removeEventListener("focusout", noteBlur as EventListener, { capture: true });
    observer.disconnect();
  };
}
