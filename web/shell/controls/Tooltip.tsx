import { type ReactNode, useEffect, useLayoutEffect, useRef, useState } from "react";
import { classNames } from "../classNames";
import "./tooltip.css";

const windowMargin = 12;
const gap = 8;

interface TooltipProps {
  label: ReactNode;
  /** The popup's id, for the child's `aria-describedby`. */
  id?: string;
  /** Names the wrapper, and with "-popup" appended the popup. */
  className?: string;
  /** The label only repeats the child's name, so assistive technology is not told of it. */
  redundant?: boolean;
  onVisibleChange?: (visible: boolean) => void;
  children: ReactNode;
}

/** The popup is fixed to the window, so that no scrolling panel clips it. */
function place(wrapper: HTMLElement, popup: HTMLElement) {
  const anchor = wrapper.getBoundingClientRect();
  const { offsetWidth: width, offsetHeight: height } = popup;
  const align = anchor.left + width > window.innerWidth - windowMargin ? "end" : "start";
  const fitsBelow = anchor.bottom + gap + height <= window.innerHeight - windowMargin;
  wrapper.dataset.align = align;
  popup.style.left = `${Math.max(windowMargin, align === "end" ? anchor.right - width : anchor.left)}px`;
  popup.style.top = `${fitsBelow ? anchor.bottom + gap : anchor.top - gap - height}px`;
}

/** Shows `label` while the pointer is over the child or the keyboard's focus is in it. */
export function Tooltip({ label, id, className, redundant, onVisibleChange, children }: TooltipProps) {
  const [visible, setVisible] = useState(false);
  const wrapper = useRef<HTMLSpanElement>(null);
  const popup = useRef<HTMLSpanElement>(null);

  const follow = () => {
    if (wrapper.current && popup.current) place(wrapper.current, popup.current);
  };

  useLayoutEffect(() => onVisibleChange?.(visible), [visible, onVisibleChange]);

  useLayoutEffect(() => {
    if (visible) follow();
  });

  useEffect(() => {
    if (!visible) return;
    window.addEventListener("scroll", follow, true);
    return () => window.removeEventListener("scroll", follow, true);
  });

  return (
    // biome-ignore lint/a11y/noStaticElementInteractions: the child is the control; the wrapper only watches it
    <span
      ref={wrapper}
      className={classNames("tooltip", className)}
      data-align="start"
      onPointerEnter={() => setVisible(true)}
      onPointerLeave={() => setVisible(false)}
      onFocus={(event) => event.target.matches(":focus-visible") && setVisible(true)}
      onBlur={(event) => !event.currentTarget.contains(event.relatedTarget) && setVisible(false)}
      onKeyDown={(event) => event.key === "Escape" && setVisible(false)}
    >
      {children}
      <span
        ref={popup}
        id={id}
        role="tooltip"
        className={classNames("tooltip-popup", className && `${className}-popup`)}
        hidden={!visible}
        aria-hidden={redundant}
      >
        {label}
      </span>
    </span>
  );
}
