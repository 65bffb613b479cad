import type { ReactNode } from "react";
import { AppNotice, ChunkedPage, pageChunk, usePermission } from "../shell";

// The screens are chunks of their own, with their texts and the script editor, so that start-up does not pay for them.
const workspace = pageChunk(async () => (await import("./workspace/EventsWorkspace")).EventsWorkspace);
const exporting = pageChunk(async () => (await import("./transfer/EventsExportPage")).EventsExportPage);
const importReview = pageChunk(async () => (await import("./transfer/EventsImportReviewPage")).EventsImportReviewPage);

export const eventScreenChunks = {
  events: workspace,
  "events-export": exporting,
  "events-import-review": importReview,
};

function Permitted({ to, children }: { to: "view" | "manage"; children: ReactNode }) {
  if (usePermission(`events.${to}`)) return children;
  return <AppNotice tone="important" message={`Your operator account is not allowed to ${to} Events.`} />;
}

export const EventsWorkspace = () => (
  <Permitted to="view">
    <ChunkedPage chunk={workspace} props={{}} />
  </Permitted>
);

export const EventsExportPage = () => (
  <Permitted to="view">
    <ChunkedPage chunk={exporting} props={{}} />
  </Permitted>
);

export const EventsImportReviewPage = () => (
  <Permitted to="manage">
    <ChunkedPage chunk={importReview} props={{}} />
  </Permitted>
);
