import { useRef } from "react";
import { flushSync } from "react-dom";

type Control = HTMLInputElement | HTMLTextAreaElement;

/**
 * A control shows what its owner holds, even where the owner did not take a change whole (a number held to its
 * bounds, an entry refused). Preact leaves what was typed on show until something else draws the control again, where
 * React draws the change at once and then puts the control back to its value: so does the handler that this returns.
 */
export function useControlled(shown: string | boolean) {
  const drawn = useRef(shown);
  drawn.current = shown;
  return (control: Control, report: () => void) => {
    flushSync(report);
    const kept = drawn.current;
    if (typeof kept === "boolean") {
      if (control instanceof HTMLInputElement && control.checked !== kept) control.checked = kept;
    } else if (control.value !== kept) {
      control.value = kept;
    }
  };
}
