import { lazy, type ReactNode, Suspense } from "react";
import { AppNotice, usePermission } from "../shell";

// The screens are a chunk of their own, with their texts and the script editor, so that start-up does not pay for them.
const Workspace = lazy(async () => ({ default: (await import("./workspace/EventsWorkspace")).EventsWorkspace }));

function Permitted({ to, children }: { to: "view" | "manage"; children: ReactNode }) {
  if (usePermission(`events.${to}`)) return <Suspense>{children}</Suspense>;
  return <AppNotice tone="important" message={`Your operator account is not allowed to ${to} Events.`} />;
}

export const EventsWorkspace = () => (
  <Permitted to="view">
    <Workspace />
  </Permitted>
);
