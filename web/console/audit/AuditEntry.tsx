import type { ReactNode } from "react";
import { MetaGrid, MetaItem } from "../../shell";
import "./audit.css";

interface AuditEntryProps {
  summary: string;
  /** The muted line under the summary. */
  caption: ReactNode;
  /** A button at the right of the summary. */
  action?: ReactNode;
  /** The entry's `AuditFact`s. */
  children: ReactNode;
}

/** One entry of the audit trail, as an item of a `record-list`. */
export function AuditEntry({ summary, caption, action, children }: AuditEntryProps) {
  return (
    <li className="record-item audit-entry">
      <div className="audit-entry-header">
        <div className="audit-entry-title">
          <strong>{summary}</strong>
          <span className="muted small">{caption}</span>
        </div>
        {action}
      </div>
      <MetaGrid className="meta-grid-compact audit-entry-facts">{children}</MetaGrid>
    </li>
  );
}

/** A labelled text of an entry. An absent or empty one reads "n/a", and steps back. */
export function AuditFact({ label, value }: { label: string; value: string | null }) {
  const text = value || "n/a";
  return (
    <MetaItem label={label}>
      <bdi className={text === "n/a" ? "audit-fact-absent" : undefined}>{text}</bdi>
    </MetaItem>
  );
}
