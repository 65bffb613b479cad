import type { KeyboardEvent, ReactNode } from "react";
import { classNames } from "../classNames";
import { Tooltip } from "./Tooltip";
import "./tabs.css";

interface TabsProps<Key extends string> {
  /** Names the list for assistive technology. */
  label: string;
  /** A tab with an icon shows the icon alone, and its label as a tooltip. */
  tabs: readonly { key: Key; label: ReactNode; icon?: ReactNode }[];
  value: Key;
  onChange: (key: Key) => void;
  /** `line` heads a panel's content; `segmented` is a compact switch; `column` stands beside the content. */
  variant?: "line" | "segmented" | "column";
  disabled?: boolean;
  className?: string;
}

export function Tabs<Key extends string>({
  label,
  tabs,
  value,
  onChange,
  variant = "line",
  disabled,
  className,
}: TabsProps<Key>) {
  function moveByKey(event: KeyboardEvent<HTMLElement>) {
    const index = tabs.findIndex(({ key }) => key === value);
    const [back, forth] = variant === "column" ? ["ArrowUp", "ArrowDown"] : ["ArrowLeft", "ArrowRight"];
    const targets: Record<string, number> = { [back]: index - 1, [forth]: index + 1, Home: 0, End: -1 };
    const target = targets[event.key];
    if (target === undefined) return;
    event.preventDefault();
    const next = (target + tabs.length) % tabs.length;
    event.currentTarget.querySelectorAll("button")[next]?.focus();
    if (tabs[next]) onChange(tabs[next].key);
  }

  return (
    <div
      role="tablist"
      aria-label={label}
      aria-orientation={variant === "column" ? "vertical" : undefined}
      className={classNames("tabs", `tabs-${variant}`, className)}
      onKeyDown={moveByKey}
    >
      {tabs.map((tab) => {
        const button = (
          <button
            key={tab.key}
            type="button"
            role="tab"
            aria-selected={tab.key === value}
            data-active={tab.key === value}
            tabIndex={tab.key === value ? 0 : -1}
            disabled={disabled}
            onClick={() => onChange(tab.key)}
          >
            {tab.icon}
            {tab.icon ? <span className="visually-hidden">{tab.label}</span> : tab.label}
          </button>
        );
        if (!tab.icon) return button;
        return (
          <Tooltip key={tab.key} label={tab.label} redundant>
            {button}
          </Tooltip>
        );
      })}
    </div>
  );
}
