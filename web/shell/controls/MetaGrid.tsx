import type { ReactNode } from "react";
import { classNames } from "../classNames";
import "./meta.css";

/** Labelled values, in as many columns as fit. */
export function MetaGrid({ className, children }: { className?: string; children: ReactNode }) {
  return <dl className={classNames("meta-grid", className)}>{children}</dl>;
}

interface MetaItemProps {
  label: ReactNode;
  /** A long value, such as a path or a fingerprint, takes a whole row. */
  span?: "column" | "row";
  children: ReactNode;
}

export function MetaItem({ label, span = "column", children }: MetaItemProps) {
  return (
    <div className={classNames("meta-item", span === "row" && "meta-item-row")}>
      <dt>{label}</dt>
      <dd>{children}</dd>
    </div>
  );
}
