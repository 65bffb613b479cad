import type { ReactNode } from "react";
import { classNames } from "../../shell";
import "./entry-card.css";

/** A column of `EntryCard`s, or several columns where there is room. */
export function EntryList({ children }: { children: ReactNode }) {
  return <ul className="record-list event-entries">{children}</ul>;
}

type EntryCardProps = {
  /** With a title the card has a head, and `leading` and `actions` stand at its ends. */
  title?: ReactNode;
  leading?: ReactNode;
  actions?: ReactNode;
  className?: string;
  children: ReactNode;
};

/** One variable, function, template or choice. */
export function EntryCard({ title, leading, actions, className, children }: EntryCardProps) {
  return (
    <li className={classNames("record-item event-entry", className)}>
      {title && (
        <div className="event-entry-head">
          {leading}
          <div className="event-entry-title">{title}</div>
          {actions}
        </div>
      )}
      {children}
    </li>
  );
}
