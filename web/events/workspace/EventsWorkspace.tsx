import { useEffect } from "react";
import { Page } from "../../shell";
import { EventCreateDialog } from "../create/EventCreateDialog";
import { ReusableFunctionModal } from "../functions/ReusableFunctionModal";
import { EventsListColumn } from "../list/EventsListColumn";
import { useSnapshotLoading } from "../preview/actions";
import { followReferenceNeed, loadWorkspace, visitWorkspace } from "./load";
import { listenForShortcuts } from "./shortcuts";
import { useLayout, useTab } from "./tabs";
import { WorkspaceHeader } from "./WorkspaceHeader";
import { WorkspacePanel, workspacePanelId } from "./WorkspacePanel";
import "./workspace.css";

/**
 * A component of its own, so that its subscriptions render nothing else. Another profile or account ends the session,
 * and the visit with it; a token that is merely renewed is no reason to load again.
 */
function BackgroundWork() {
  const layout = useLayout();
  const tab = useTab();
  useEffect(visitWorkspace, []);
  useEffect(listenForShortcuts, []);
  // biome-ignore lint/correctness/useExhaustiveDependencies: each change of the layout loads again
  useEffect(() => void loadWorkspace({ display: "loading", draft: "keep" }), [layout]);
  // biome-ignore lint/correctness/useExhaustiveDependencies: one attempt for each change of the tab, even if it fails
  useEffect(followReferenceNeed, [tab]);
  useSnapshotLoading();
  return null;
}

export function EventsWorkspace() {
  return (
    <Page layout="fill" className="events-workspace">
      <BackgroundWork />
      <WorkspaceHeader />
      <div className="events-columns">
        <EventsListColumn neighbourId={workspacePanelId} />
        <WorkspacePanel />
      </div>
      <EventCreateDialog />
      <ReusableFunctionModal />
    </Page>
  );
}
