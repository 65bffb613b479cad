import type { MouseEvent } from "react";
import { tabStops } from "../controls/focusPlace";
import { useRoute } from "../routing/store";

/** The page's own heading, which a screen reader then reads out, or else its first control. */
function focusContent(event: MouseEvent) {
  event.preventDefault();
  const page = document.querySelector<HTMLElement>(".app-shell-main");
  if (!page) return;
  const heading = page.querySelector<HTMLElement>("h1, h2, h3");
  if (heading) {
    heading.tabIndex = -1;
    heading.focus();
  } else {
    (tabStops(page)[0] ?? page).focus();
  }
}

/**
 * The first tab stop, hidden until it holds the focus: the header and the navigation come before every page's
 * content. Its address is the page's own, so that even where the click is not handled no route changes.
 */
export function SkipLink() {
  return (
    <a className="skip-link" href={`#/${useRoute()}`} onClick={focusContent}>
      Skip to content
    </a>
  );
}
