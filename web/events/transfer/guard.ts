import { useEffect } from "react";
import {
  currentRoute,
  currentSession,
  hasPermission,
  navigateTo,
  notify,
  selectedProfile,
  useSessionStore,
  useSignedIn,
} from "../../shell";
import { setWorkflow, useWorkflow } from "./workflow";

// This runs from start-up on, so it does without the text table, which is loaded with the events screens.

function reasonToClear(profileId: string) {
  if (selectedProfile()?.id !== profileId) return "the active profile changed";
  if (!currentSession()) return "the authenticated session ended";
  return hasPermission("events.manage") ? null : "this account no longer has event-management access";
}

function judgeWorkflow() {
  const workflow = useWorkflow.getState();
  const reason = workflow && reasonToClear(workflow.profileId);
  if (!reason) return;
  setWorkflow(null);
  if (currentRoute() !== "events-import-review") return;
  notify(`Event import review was cleared because ${reason}.`);
  navigateTo("events");
}

let guarding = false;

/**
 * Ends an import whose profile, session or permission has gone, and reopens one that has outlived a reload of the page.
 * Nobody is signed in while the page starts, so nothing is judged until there is a session or `startSettled`.
 */
export function useImportWorkflowGuard(startSettled: boolean) {
  const settled = useSignedIn() || startSettled;
  useEffect(() => {
    if (!settled || guarding) return;
    guarding = true;
    useSessionStore.subscribe(judgeWorkflow);
    judgeWorkflow();
    if (useWorkflow.getState()) navigateTo("events-import-review");
  }, [settled]);
}
