import type { ReactNode } from "react";
import { classNames, DrawnList, useDrawnCount } from "../../shell";
import "./entry-card.css";

/** A column of `EntryCard`s, or several columns where there is room. */
export function EntryList({ children }: { children: ReactNode }) {
  return <ul className="record-list event-entries">{children}</ul>;
}

/**
 * An `EntryList` of a server's records, drawn in parts: a card holds some fifteen elements, and a server may keep
 * thousands of records. It starts from the top again when `since` changes, such as the search.
 */
export function DrawnEntryList<Item>({ items, since, card }: DrawnEntryListProps<Item>) {
  const { count, end } = useDrawnCount(items.length, { first: 20, further: 40, since });
  return (
    <DrawnList end={end}>
      <EntryList>{items.slice(0, count).map(card)}</EntryList>
    </DrawnList>
  );
}

interface DrawnEntryListProps<Item> {
  items: Item[];
  since: unknown;
  /** The card of one item, with its key. */
  card: (item: Item) => ReactNode;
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
