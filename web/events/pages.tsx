import { ClipboardList } from "lucide-react";
import type { ReactNode } from "react";
import { AppNotice, declarePage, type PageChunk, pageChunk, pageOfChunk, usePermission } from "../shell";

// The screens are chunks of their own, with their texts and the script editor, so that start-up does not pay for them.
const workspace = pageChunk(async () => (await import("./workspace/EventsWorkspace")).EventsWorkspace);
const exporting = pageChunk(async () => (await import("./transfer/EventsExportPage")).EventsExportPage);
const importReview = pageChunk(async () => (await import("./transfer/EventsImportReviewPage")).EventsImportReviewPage);

function Permitted({ to, children }: { to: "view" | "manage"; children: ReactNode }) {
  if (usePermission(`events.${to}`)) return children;
  return <AppNotice tone="important" message={`Your operator account is not allowed to ${to} Events.`} />;
}

/** A page whose chunk is asked for only where the account may see it. */
function permitted(to: "view" | "manage", chunk: PageChunk, title: string) {
  const Shown = pageOfChunk(chunk, title);
  return () => (
    <Permitted to={to}>
      <Shown />
    </Permitted>
  );
}

export const eventsPage = declarePage({
  route: "events",
  title: "Events",
  permission: "events.view",
  entry: { group: "game", label: "Events", icon: ClipboardList, accent: "warning" },
  chunk: workspace,
  page: permitted("view", workspace, "Events"),
});

export const eventsExportPage = declarePage({
  route: "events-export",
  title: "Export events",
  permission: "events.view",
  shownAs: "events",
  chunk: exporting,
  page: permitted("view", exporting, "Export events"),
});

export const eventsImportReviewPage = declarePage({
  route: "events-import-review",
  title: "Review the import",
  permission: "events.view",
  shownAs: "events",
  chunk: importReview,
  page: permitted("manage", importReview, "Review the import"),
});
