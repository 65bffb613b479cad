import { type ReactNode, useLayoutEffect, useRef, useState } from "react";
import { classNames } from "../classNames";
import { placePopup, sideFor, usePlacement } from "./placement";
import "./tooltip.css";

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

/** Shows `label` while the pointer is over the child or the keyboard's focus is in it. */
export function Tooltip({ label, id, className, redundant, onVisibleChange, children }: TooltipProps) {
  const [visible, setVisible] = useState(false);
  const wrapper = useRef<HTMLSpanElement>(null);
  const popup = useRef<HTMLSpanElement>(null);

  useLayoutEffect(() => onVisibleChange?.(visible), [visible, onVisibleChange]);

  usePlacement(() => {
    if (!wrapper.current || !popup.current) return;
    const anchor = wrapper.current.getBoundingClientRect();
    wrapper.current.dataset.align = placePopup(popup.current, anchor, sideFor(popup.current, anchor));
  }, visible);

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
