import { LoaderCircle, type LucideIcon } from "lucide-react";
import type { ReactNode } from "react";
import "./empty-state.css";

interface EmptyStateProps {
  icon: LucideIcon;
  action?: ReactNode;
  children: ReactNode;
}

/** What a panel shows in place of content that is not there, or could not be loaded. */
export function EmptyState({ icon: Icon, action, children }: EmptyStateProps) {
  return (
    <div className="empty-state">
      <Icon size={26} strokeWidth={1.6} aria-hidden />
      <p>{children}</p>
      {action}
    </div>
  );
}

export function LoadingState({ children }: { children: ReactNode }) {
  return (
    <div className="empty-state" role="status">
      <LoaderCircle className="spinner" size={26} strokeWidth={1.6} aria-hidden />
      <p>{children}</p>
    </div>
  );
}
