import { type ReactNode, type RefObject, useEffect, useEffectEvent, useLayoutEffect, useRef } from "react";
import { placePopup, roomOn, type Side, sideFor, usePlacement } from "./placement";

interface SelectMenuProps {
  id: string;
  label: string;
  /** The drop-down that the list hangs from. */
  anchor: RefObject<HTMLElement | null>;
  /** The row to keep in view. */
  highlighted: number;
  /** Takes all the room that the window has, for a list that may be long. */
  tall?: boolean;
  /** On a press outside the drop-down, and when that is scrolled out of sight. */
  onDismiss: () => void;
  children: ReactNode;
}

/** The box of an open drop-down's options. */
export function SelectMenu({ id, label, anchor, highlighted, tall, onDismiss, children }: SelectMenuProps) {
  const menu = useRef<HTMLDivElement>(null);
  // Chosen once, so that a list does not jump across while a search shortens it.
  const side = useRef<Side>(null);
  const dismiss = useEffectEvent(onDismiss);

  usePlacement(() => {
    if (!menu.current || !anchor.current) return;
    const box = anchor.current.getBoundingClientRect();
    menu.current.style.minWidth = `${box.width}px`;
    side.current ??= sideFor(menu.current, box);
    const room = `${roomOn(side.current, box)}px`;
    menu.current.style.maxHeight = tall ? room : `min(var(--usual-height), ${room})`;
    placePopup(menu.current, box, side.current);
  });

  useLayoutEffect(() => {
    menu.current?.children[highlighted]?.scrollIntoView({ block: "nearest" });
  }, [highlighted]);

  useEffect(() => {
    const root = anchor.current;
    if (!root) return;
    const onPress = ({ target }: PointerEvent) => !(target instanceof Node && root.contains(target)) && dismiss();
    const sight = new IntersectionObserver((changes) => changes.at(-1)?.isIntersecting || dismiss());
    document.addEventListener("pointerdown", onPress, true);
    sight.observe(root);
    return () => {
      document.removeEventListener("pointerdown", onPress, true);
      sight.disconnect();
    };
  }, [anchor]);

  return (
    <div
      ref={menu}
      id={id}
      className="managed-select-menu"
      role="listbox"
      aria-label={label}
      tabIndex={-1}
      // The focus stays on the trigger.
      onMouseDown={(event) => event.preventDefault()}
    >
      {children}
    </div>
  );
}
