import { type ReactNode, useId, useLayoutEffect, useRef } from "react";
import { createPortal } from "react-dom";
import { classNames } from "../classNames";
import { focusRegion, placeOf, returnFocus, tabStops } from "./focusPlace";
import { Heading } from "./Panel";
import "./modal.css";

/** The dialogs on show, the topmost last. */
const openModals: HTMLElement[] = [];

/** Shortcuts of the page behind a dialog must rest while it is open. */
export const isModalOpen = () => openModals.length > 0;

/** The browser's own modal dialog would also cover the notifications, which report what goes wrong inside one. */
function blockAllButTopmost() {
  for (const layer of [...document.querySelectorAll<HTMLElement>("[data-behind-modal]"), ...openModals]) {
    layer.inert = openModals.length > 0 && layer !== openModals.at(-1);
  }
}

function keepTabInside(dialog: HTMLElement, event: KeyboardEvent) {
  const stops = tabStops(dialog);
  const [leaving, entering] = event.shiftKey ? [stops[0], stops.at(-1)] : [stops.at(-1), stops[0]];
  const focused = document.activeElement;
  if (focused !== leaving && focused !== dialog && dialog.contains(focused)) return;
  event.preventDefault();
  entering?.focus();
}

interface ModalProps {
  /** Its name for assistive technology, where that is not its title. */
  label?: string;
  eyebrow?: ReactNode;
  title: ReactNode;
  subtitle?: ReactNode;
  /** The row of buttons, which stays in view while the content scrolls. */
  actions?: ReactNode;
  size?: "regular" | "wide";
  /** Without it only the dialog's own buttons close it. A click beside it never does. */
  onEscape?: () => void;
  className?: string;
  children?: ReactNode;
}

/**
 * A dialog above the page. It takes the focus (to its first field, if it has one), keeps it and gives it back: to the
 * control that opened it or, where that has gone, to the nearest control of its list or section.
 */
export function Modal({ label, actions, size = "regular", onEscape, className, children, ...heading }: ModalProps) {
  const titleId = useId();
  const ref = useRef<HTMLDivElement>(null);

  // As it is put in the page, and not in a task after: a key pressed meanwhile, such as an Escape just after a step of
  // a dialog replaced the one before, would otherwise reach no dialog at all.
  useLayoutEffect(() => {
    const dialog = ref.current;
    if (!dialog) return;
    // Its place rather than itself: a confirmed action may have removed it, as a kick removes its row's Kick.
    const opener = placeOf(document.activeElement);
    openModals.push(dialog);
    blockAllButTopmost();
    // Never a button: a stray Enter must not confirm anything.
    (
      tabStops(dialog).find((stop) => stop.matches("input:not([type=checkbox], [type=radio]), textarea")) ?? dialog
    ).focus();

    return () => {
      openModals.splice(openModals.indexOf(dialog), 1);
      blockAllButTopmost();
      returnFocus(opener);
    };
  }, []);

  // On the document, because the focus falls out of the dialog when the button that holds it is disabled.
  useLayoutEffect(() => {
    function handleKey(event: KeyboardEvent) {
      const dialog = ref.current;
      if (!dialog || dialog !== openModals.at(-1) || event.defaultPrevented) return;
      if (event.key === "Escape") onEscape?.();
      if (event.key === "Tab") keepTabInside(dialog, event);
    }
    document.addEventListener("keydown", handleKey);
    return () => document.removeEventListener("keydown", handleKey);
  }, [onEscape]);

  return createPortal(
    <div className="modal-backdrop">
      <div
        ref={ref}
        role="dialog"
        aria-modal
        aria-label={label}
        aria-labelledby={label ? undefined : titleId}
        tabIndex={-1}
        {...focusRegion}
        className={classNames("modal", `modal-${size}`, className)}
      >
        <Heading level="h2" id={titleId} {...heading} />
        <div className="modal-body stack">{children}</div>
        {actions && <div className="modal-actions button-row">{actions}</div>}
      </div>
    </div>,
    document.body,
  );
}
