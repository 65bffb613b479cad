import { lazy, type ReactNode, Suspense } from "react";
import { AppNotice, usePermission } from "../shell";

// The screens are a chunk of their own, with their texts and the script editor, so that start-up does not pay for them.
const Workspace = lazy(async () => ({ default: (await import("./workspace/EventsWorkspace")).EventsWorkspace }));
const Export = lazy(async () => ({ default: (await import("./transfer/EventsExportPage")).EventsExportPage }));
const ImportReview = lazy(async () => ({
  default: (await import("./transfer/EventsImportReviewPage")).EventsImportReviewPage,
}));

function Permitted({ to, children }: { to: "view" | "manage"; children: ReactNode }) {
  if (usePermission(`events.${to}`)) return <Suspense>{children}</Suspense>;
  return <AppNotice tone="important" message={`Your operator account is not allowed to ${to} Events.`} />;
}

export const EventsWorkspace = () => (
  <Permitted to="view">
    <Workspace />
  </Permitted>
);

export const EventsExportPage = () => (
  <Permitted to="view">
    <Export />
  </Permitted>
);

export const EventsImportReviewPage = () => (
  <Permitted to="manage">
    <ImportReview />
  </Permitted>
);
