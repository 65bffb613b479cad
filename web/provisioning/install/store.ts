import type { AttachValidationResponse, InstallStatusResponse } from "../../bridge";
import { useRuntimeStore } from "../../runtime";
import { createServerStore, registerUnsavedForm } from "../../shell";
import {
  defaultSetupDraft,
  keepSetupEdits,
  type SetupDraft,
  type SetupField,
  setupConflictNames,
  setupEdited,
} from "./draft";

interface InstallState {
  draft: SetupDraft;
  /** The draft as the last snapshot gave it, before any edit. */
  savedDraft: SetupDraft;
  installStatus: InstallStatusResponse | null;
  validation: AttachValidationResponse | null;
  /** Edited fields that a snapshot found changed by another writer too: the next save asks before it replaces them. */
  conflicts: SetupField[];
}

export const useInstallStore = createServerStore<InstallState>(() => ({
  draft: defaultSetupDraft(),
  savedDraft: defaultSetupDraft(),
  installStatus: null,
  validation: null,
  conflicts: [],
}));

registerUnsavedForm({
  isUnsaved: () => {
    const { savedDraft, draft } = useInstallStore.getState();
    return setupEdited(savedDraft, draft);
  },
  hold() {
    const kept = useInstallStore.getState();
    return {
      name: "the install paths",
      // The edits go onto the snapshot that the new sign-in brought, as after any snapshot. Without one yet, the next
      // snapshot puts them there.
      restore() {
        const newer = useInstallStore.getState().savedDraft;
        const { draft, savedDraft, conflicts } = kept;
        if (!useRuntimeStore.getState().serverSnapshot)
          return useInstallStore.setState({ draft, savedDraft, conflicts });
        useInstallStore.setState({ ...keepSetupEdits(savedDraft, draft, newer, conflicts), savedDraft: newer });
      },
    };
  },
});

/** The fields whose next save would replace another writer's newer value, by name. */
export function conflictingSetupNames() {
  const { conflicts, savedDraft, draft } = useInstallStore.getState();
  return setupConflictNames(conflicts, savedDraft, draft);
}

export const useSetupDraft = () => useInstallStore((state) => state.draft);

export const holdInstallStatus = (installStatus: InstallStatusResponse) => useInstallStore.setState({ installStatus });

/** For a session that may not see the server. */
export const clearInstallState = () => useInstallStore.setState({ installStatus: null, validation: null });
