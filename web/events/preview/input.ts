import type { EventSnapshot, EventTypeEntry } from "../api/records";
import { scriptVersionInUse, useWorkspace } from "../workspace/store";
import { createWorkspaceStore } from "../workspace/visit";
import { sampleTokensFor } from "./sample";

type PreviewInput = {
  source: "sample" | "snapshot";
  /** Null until the user edits the sample, which so far follows the event type's tokens. */
  editedSample: string | null;
  snapshots: EventSnapshot[];
  snapshotId: string | null;
};

/** Where the tokens of Try script come from. */
export const usePreviewInput = createWorkspaceStore<PreviewInput>(() => ({
  source: "sample",
  editedSample: null,
  snapshots: [],
  snapshotId: null,
}));

export const generatedSample = (eventType: EventTypeEntry | undefined, scriptVersion: string) =>
  JSON.stringify(sampleTokensFor(eventType, scriptVersion), null, 2);

// A hand-written sample outlasts every reload. Only another event type or script version makes it useless.
useWorkspace.subscribe((state, before) => {
  const otherType = state.draft?.eventTypeKey !== before.draft?.eventTypeKey;
  if (!otherType && scriptVersionInUse(state) === scriptVersionInUse(before)) return;
  usePreviewInput.setState({ editedSample: null, ...(otherType && { snapshots: [], snapshotId: null }) });
  useWorkspace.setState({ preview: null });
});
