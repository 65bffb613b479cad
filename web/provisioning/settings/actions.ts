import { commandClient, describeCommandError, failureCode, type ServerSettingsDocumentResponse } from "../../bridge";
import { loadServerTools, useRuntimeStore, useServerSnapshot } from "../../runtime";
import {
  askConfirmation,
  mayReplaceNewer,
  notifyError,
  notifyFailure,
  registerUnsavedForm,
  runAction,
  runLoad,
  type Session,
  useAutomaticLoad,
  useBusy,
  useLoginResult,
} from "../../shell";
import { keptEditsMessage, onSaveFailure, saveOverNewer } from "./edits";
import { settingsUnavailableMessage, validateGameSettings, validateManagedServerSettings } from "./rules";
import {
  conflictingSettingNames,
  dropSettingsDocument,
  settingsLoadKey,
  takeInKeepingEdits,
  takeInSavedDocument,
  takeInSettingsDocument,
  unsavedSettingsCount,
  useHasSettingsDocument,
  useSettingsStore,
  useSettingsTabs,
} from "./store";

const unavailableCode = "managed_settings_unavailable";
const recover = "The saved operator session is no longer valid. Sign in again before reloading server settings.";

const isUnavailable = (failure: unknown) =>
  failureCode(failure) === unavailableCode || describeCommandError(failure).includes(unavailableCode);

type SettingsState = ReturnType<typeof useSettingsStore.getState>;

/** Whether the values have changed since `asked`: typed while a load was on its way, or brought back by a sign-in. */
function changedSince(asked: SettingsState) {
  const { gameSettingsValues, managedServerSettingsValues } = useSettingsStore.getState();
  return (
    gameSettingsValues !== asked.gameSettingsValues || managedServerSettingsValues !== asked.managedServerSettingsValues
  );
}

async function fetchSettings({ profile, accessToken }: Session) {
  const asked = useSettingsStore.getState();
  const document = await commandClient.getManagedSettings(profile, accessToken);
  // What came into the form while the answer was on its way goes on top of it, as after any reload.
  (changedSince(asked) ? takeInKeepingEdits : takeInSettingsDocument)(document);
}

function handleLoadFailure(failure: unknown) {
  if (isUnavailable(failure)) return dropSettingsDocument();
  useSettingsStore.setState({ loadFailure: describeCommandError(failure) });
  notifyFailure(failure);
}

registerUnsavedForm({
  isUnsaved: () => unsavedSettingsCount() > 0,
  hold() {
    const kept = useSettingsStore.getState();
    return {
      name: "the server settings",
      // The edits go onto the server's newest document, as after any reload.
      async restore({ profile, accessToken }) {
        useSettingsStore.setState(kept);
        takeInKeepingEdits(await commandClient.getManagedSettings(profile, accessToken));
      },
    };
  },
});

const loadManagedSettings = () => runLoad("managed-settings", fetchSettings, { recover, onFailure: handleLoadFailure });

/** Loads the document while a view of it is on show and none is held: once, until something changes that could help. */
export function useAutomaticSettingsLoad() {
  const held = useHasSettingsDocument();
  const loading = useBusy("managed-settings");
  const snapshot = useServerSnapshot();
  const path = snapshot?.managedPaths.settingsPath ?? "";
  const status = snapshot?.capabilities.settingsFile.status ?? "unknown";
  // With the token in the key, a load that met an expired session is made again once that is restored.
  const accessToken = useLoginResult()?.accessToken ?? "";
  useAutomaticLoad(() => void loadManagedSettings(), {
    key: settingsLoadKey,
    parts: [accessToken, path, status],
    ready: !held && !loading,
  });
}

export async function reloadManagedSettings() {
  // After a save was refused as stale, the edits are what the user reloads for: they go on top of the newer revision.
  const keepEdits = useSettingsStore.getState().revisionConflict;
  if (!keepEdits && unsavedSettingsCount() > 0) {
    if (!(await askConfirmation("Reload the settings and discard your unsaved changes?"))) return;
  }

  const asked = useSettingsStore.getState();
  async function reload({ profile, accessToken }: Session) {
    const document = await commandClient.getManagedSettings(profile, accessToken);
    // What is typed while the answer is on its way stays too.
    const keep = keepEdits || changedSince(asked);
    (keep ? takeInKeepingEdits : takeInSettingsDocument)(document);
    const kept = keep ? unsavedSettingsCount() : 0;
    return kept > 0 ? keptEditsMessage("Server settings", kept, conflictingSettingNames()) : "Server settings loaded.";
  }

  function onFailure(failure: unknown) {
    handleLoadFailure(failure);
    if (isUnavailable(failure)) notifyError(settingsUnavailableMessage(useRuntimeStore.getState().serverSnapshot));
  }

  await runAction("managed-settings", reload, { recover, onFailure });
}

/**
 * A save changes the pending changes, the readiness and the public port, but neither the logs nor the live status. The
 * forms that the save did not send, such as the setup's paths, keep what is typed in them.
 */
export const reloadAfterSave = (session: Session) =>
  loadServerTools(session, { refreshManagedLogs: false, refreshLiveStatus: false });

/**
 * Both pages save both sections. A refused save leaves the document and the edits as they are; one refused as stale
 * marks them for the reload that keeps them.
 */
export async function saveManagedSettings() {
  const { settingsDocument: held, gameSettingsValues, managedServerSettingsValues } = useSettingsStore.getState();
  if (!held) return;

  const gameProblem = validateGameSettings(gameSettingsValues);
  const problem = gameProblem ?? validateManagedServerSettings(managedServerSettingsValues);
  if (problem) {
    useSettingsTabs.setState({ settingsTab: "server-settings", ...(gameProblem && { settingsGroup: "basics" }) });
    return notifyError(problem);
  }
  if (!(await mayReplaceNewer(conflictingSettingNames()))) return;

  const editedFrom = held;
  async function save(session: Session) {
    const { profile, accessToken } = session;
    let sent = { game: gameSettingsValues, managedServer: managedServerSettingsValues };
    async function send(document: ServerSettingsDocumentResponse) {
      const { gameSettingsValues: game, managedServerSettingsValues: managedServer } = useSettingsStore.getState();
      sent = { game, managedServer };
      const input = {
        palworld: { baseRevision: document.palworld.revision, values: game },
        managedServer: { baseRevision: document.managedServer.revision, values: managedServer },
      };
      return commandClient.saveManagedSettings(profile, accessToken, input);
    }
    async function takeInNewer() {
      const newer = await commandClient.getManagedSettings(profile, accessToken);
      takeInKeepingEdits(newer);
      return newer;
    }

    const saved = await saveOverNewer(send, editedFrom, takeInNewer, conflictingSettingNames);
    if (!saved) return keptEditsMessage("Server settings", unsavedSettingsCount(), conflictingSettingNames());
    takeInSavedDocument(saved, sent);
    await reloadAfterSave(session);
    return "Server settings saved.";
  }

  await runAction("save-managed-settings", save, {
    onFailure: onSaveFailure(useSettingsStore),
    retry: "The saved operator session expired while saving server settings. Sign in again for this server profile.",
  });
}
