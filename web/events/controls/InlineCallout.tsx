import type { LucideIcon } from "lucide-react";
import type { ReactNode } from "react";
import type { BadgeColor } from "../badges";
import "./controls.css";

type InlineCalloutProps = { color: BadgeColor; icon: LucideIcon; title: string; children: ReactNode };

export function InlineCallout({ color, icon: Icon, title, children }: InlineCalloutProps) {
  return (
    <div className={`inline-callout event-color-${color}`}>
      <Icon size={17} aria-hidden />
      <div className="inline-callout-body">
        <strong>{title}</strong>
        {children}
      </div>
    </div>
  );
}
