import type { ReactNode } from "react";
import "./controls.css";

type SectionHeadingProps = { title: string; description?: string; children?: ReactNode };

/** Heads a side panel or a section of the editor. The children stand at its right. */
export function SectionHeading({ title, description, children }: SectionHeadingProps) {
  return (
    <div className="event-section-heading">
      <h3>{title}</h3>
      {children && <div className="button-row">{children}</div>}
      {description && <p className="muted small">{description}</p>}
    </div>
  );
}
