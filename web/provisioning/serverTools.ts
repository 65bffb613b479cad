import { commandClient } from "../bridge";
import { type ServerToolsPartner, useRuntimeStore } from "../runtime";
import { grants } from "../shell";
import { fillDraftPathsFromSnapshot, keepSetupEdits, rootKeys, setupDraftFromSnapshot } from "./install/draft";
import { clearInstallState, conflictingSetupNames, holdInstallStatus, useInstallStore } from "./install/store";
import { hasUnsavedStartupOptions, takeInStartupDocument } from "./settings/startup";
import { dropSettingsDocument } from "./settings/store";

export const provisioningTools: ServerToolsPartner = {
  async besideSnapshot({ profile, accessToken, permissions }) {
    if (!grants(permissions, "server.view")) return clearInstallState;
    const installStatus = await commandClient.getInstallStatus(profile, accessToken);
    return () => holdInstallStatus(installStatus);
  },

  onSnapshot(snapshot) {
    const fresh = setupDraftFromSnapshot(snapshot);
    useInstallStore.setState(({ draft, savedDraft, conflicts }) => ({
      ...keepSetupEdits(savedDraft, draft, fresh, conflicts),
      savedDraft: fresh,
    }));
    // Edits that stay keep their document, so that a save still names the revision they started from.
    if (!hasUnsavedStartupOptions()) takeInStartupDocument(snapshot.startupArgs);
    if (snapshot.capabilities.settingsFile.status !== "available") dropSettingsDocument();
  },

  conflictingNames: conflictingSetupNames,
};

/** Puts the saved path back into an emptied root field whenever the snapshot changes, but never under the caret. */
export const fillEmptyDraftPaths = () =>
  useRuntimeStore.subscribe(({ serverSnapshot }, before) => {
    if (!serverSnapshot || serverSnapshot === before.serverSnapshot) return;
    const unfocused = rootKeys.filter((key) => key !== document.activeElement?.getAttribute("name"));
    useInstallStore.setState(({ draft }) => ({ draft: fillDraftPathsFromSnapshot(draft, serverSnapshot, unfocused) }));
  });
