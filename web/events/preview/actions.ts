import { useEffect } from "react";
import type { EventSnapshot } from "../api/records";
import { t } from "../texts";
import { sameScript, validationFingerprint } from "../workspace/draft";
import { runWorkspaceAction, setStatusInfo } from "../workspace/status";
import { canManage, scriptVersionInUse, selectedEventType, useCanManage, useWorkspace } from "../workspace/store";
import { currentLayout, showTab } from "../workspace/tabs";
import { workspaceApi } from "../workspace/visit";
import { previewOutcome } from "./descriptions";
import { generatedSample, usePreviewInput } from "./input";
import { parseSamplePayload } from "./sample";

function chosenTokens() {
  const { source, editedSample, snapshots, snapshotId } = usePreviewInput.getState();
  if (source === "sample") {
    const state = useWorkspace.getState();
    return parseSamplePayload(editedSample ?? generatedSample(selectedEventType(state), scriptVersionInUse(state)));
  }
  const snapshot = snapshots.find(({ id }) => id === snapshotId);
  if (!snapshot) throw new Error(t("errors.previewSnapshotRequired"));
  return snapshot.tokens;
}

export async function tryScript() {
  const { draft } = useWorkspace.getState();
  if (!draft || !canManage()) return;
  await runWorkspaceAction("previewing", "errors.previewScript", async () => {
    const result = await workspaceApi.previewScript(draft, chosenTokens());
    if (!sameScript(draft, useWorkspace.getState().draft)) return;
    const fingerprint = validationFingerprint(draft);
    useWorkspace.setState({
      preview: { result, fingerprint },
      validation: result.validation ? { result: result.validation, fingerprint } : null,
    });
    if (currentLayout() === "workspace") showTab("preview");
    setStatusInfo(previewOutcome(result));
  });
}

function showSnapshots(snapshots: EventSnapshot[]) {
  usePreviewInput.setState(({ snapshotId }) => ({
    snapshots,
    snapshotId: (snapshots.find(({ id }) => id === snapshotId) ?? snapshots[0])?.id ?? null,
  }));
}

/** Fetches the recent snapshots for each event type that is selected, and again with each load of the catalog. */
export function useSnapshotLoading() {
  const eventType = useWorkspace(selectedEventType);
  const allowed = useCanManage();

  useEffect(() => {
    if (!eventType || !allowed) return showSnapshots([]);
    let newest = true;
    workspaceApi
      .listSnapshots(eventType.key)
      // The sample payload still works, so a failure is not worth a message.
      .catch(() => [])
      .then((snapshots) => newest && showSnapshots(snapshots));
    return () => {
      newest = false;
    };
  }, [eventType, allowed]);
}
