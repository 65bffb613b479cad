import { CircleCheck, Info, type LucideIcon, TriangleAlert, X } from "lucide-react";
import type { AriaRole, ReactNode } from "react";
import { classNames } from "../classNames";
import "./notice.css";

export type NoticeTone = "success" | "error" | "important" | "info";

// A map, so that a tone that came from outside the four finds nothing and falls back to the information icon.
const icons = new Map<string, LucideIcon>([
  ["success", CircleCheck],
  ["error", X],
  ["important", TriangleAlert],
]);

interface AppNoticeProps {
  tone: NoticeTone;
  message: ReactNode;
  role?: AriaRole;
  /** `stack` fills its column; `header` is a slim line for a page's heading row. */
  variant?: "stack" | "toast" | "header";
  action?: ReactNode;
  className?: string;
}

export function AppNotice({ tone, message, role = "status", variant = "stack", action, className }: AppNoticeProps) {
  const Icon = icons.get(tone) ?? Info;
  return (
    <div className={classNames("app-notice", `app-notice-${tone}`, `app-notice-${variant}`, className)} role={role}>
      <span className="app-notice-icon" aria-hidden>
        <Icon size={16} strokeWidth={2} />
      </span>
      <span className="app-notice-message">{message}</span>
      {action && <div className="app-notice-action">{action}</div>}
    </div>
  );
}
