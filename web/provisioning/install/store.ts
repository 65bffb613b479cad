import type { AttachValidationResponse, InstallStatusResponse } from "../../bridge";
import { createServerStore } from "../../shell";
import { defaultSetupDraft, type SetupDraft } from "./draft";

interface InstallState {
  draft: SetupDraft;
  /** The draft as the last snapshot gave it, before any edit. */
  savedDraft: SetupDraft;
  installStatus: InstallStatusResponse | null;
  validation: AttachValidationResponse | null;
}

export const useInstallStore = createServerStore<InstallState>(() => ({
  draft: defaultSetupDraft(),
  savedDraft: defaultSetupDraft(),
  installStatus: null,
  validation: null,
}));

export const useSetupDraft = () => useInstallStore((state) => state.draft);

export const holdInstallStatus = (installStatus: InstallStatusResponse) => useInstallStore.setState({ installStatus });

/** For a session that may not see the server. */
export const clearInstallState = () => useInstallStore.setState({ installStatus: null, validation: null });
