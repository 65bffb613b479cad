import type { ClientWindow } from "../../tests/support/window";

/** Fails unless the output comes to end with `mark`, scrolled into sight. */
export const lastLineShown = (window: ClientWindow, output: string, mark: string) =>
  window.waitFor(
    `((box) => box.firstChild.lastChild.textContent.endsWith(arguments[1] + "\\n")
      && box.scrollHeight - box.scrollTop - box.clientHeight < 3)(document.querySelector(arguments[0]))`,
    `[aria-label="${output}"]`,
    mark,
  );
