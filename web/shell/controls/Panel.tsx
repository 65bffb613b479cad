import { type AriaRole, type ReactNode, useId } from "react";
import { classNames } from "../classNames";
import type { Tone } from "../tones";
import "./panel.css";

interface HeadingProps {
  eyebrow?: ReactNode;
  title: ReactNode;
  subtitle?: ReactNode;
  /** Stands at the right of the heading: buttons, a pill. */
  actions?: ReactNode;
}

export function Heading(props: HeadingProps & { level: "h2" | "h3"; id: string }) {
  const { level: Level, id, eyebrow, title, subtitle, actions } = props;
  return (
    <div className="panel-header">
      <div className="panel-heading">
        {eyebrow && <p className="eyebrow">{eyebrow}</p>}
        <Level id={id}>{title}</Level>
        {subtitle && <p className="page-subtitle">{subtitle}</p>}
      </div>
      {actions && <div className="button-row">{actions}</div>}
    </div>
  );
}

interface SectionProps extends Partial<HeadingProps> {
  className?: string;
  children?: ReactNode;
}

function Section({ level, title, className, children, ...heading }: SectionProps & { level: "h2" | "h3" }) {
  const id = useId();
  return (
    <section className={className} aria-labelledby={title ? id : undefined}>
      {title && <Heading level={level} id={id} title={title} {...heading} />}
      {children}
    </section>
  );
}

interface PageProps extends SectionProps {
  /** `fill` makes the page as high as the window allows, for panels that scroll inside; `narrow` centres one form. */
  layout?: "scroll" | "fill" | "narrow";
}

/** The page of a route: its heading above a column of panels. */
export function Page({ layout = "scroll", className, ...section }: PageProps) {
  return <Section level="h2" className={classNames("panel-stack", `page-${layout}`, className)} {...section} />;
}

/** One box of a page. Its heading is of level 2 only where the page has none of its own. */
export function Panel({ level = "h3", className, ...section }: SectionProps & { level?: "h2" | "h3" }) {
  return <Section level={level} className={classNames("panel", className)} {...section} />;
}

interface CardProps {
  title?: ReactNode;
  tone?: Tone;
  role?: AriaRole;
  className?: string;
  children?: ReactNode;
}

/** An inset box within a panel or a dialog. */
export function Card({ title, tone, role, className, children }: CardProps) {
  return (
    <div className={classNames("info-card", tone && `info-card-toned tone-${tone}`, className)} role={role}>
      {title && <strong className="info-card-title">{title}</strong>}
      {children}
    </div>
  );
}
