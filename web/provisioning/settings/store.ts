import { create } from "zustand";
import type { ServerSettingsDocumentResponse } from "../../bridge";
import { createLoadKey, createServerStore, editedKeys, keepEdits, standingConflicts } from "../../shell";
import type { GameSettingKey, GameSettings, ManagedServerSettings } from "../catalogue/catalogue";
import { settingLabel } from "../catalogue/labels";
import { normalizeGameSettings, normalizeManagedServerSettings } from "../catalogue/values";

/** Without a document the forms hold the defaults. */
const stateOf = (settingsDocument: ServerSettingsDocumentResponse | null) => ({
  settingsDocument,
  gameSettingsValues: normalizeGameSettings(settingsDocument?.palworld.values),
  managedServerSettingsValues: normalizeManagedServerSettings(settingsDocument?.managedServer.values),
  /** The message of the last load, if that failed for another reason than the settings being unavailable. */
  loadFailure: null as string | null,
  /** The server refused the last save because another writer had saved since this document was read. */
  revisionConflict: false,
  /** Edited keys that a reload found changed by another writer too: the next save asks before it replaces them. */
  gameConflicts: [] as GameSettingKey[],
  managedServerConflicts: [] as (keyof ManagedServerSettings)[],
});

export const useSettingsStore = createServerStore(() => stateOf(null));

export const settingsLoadKey = createLoadKey();

export const useHasSettingsDocument = () => useSettingsStore((state) => state.settingsDocument !== null);

export const takeInSettingsDocument = (document: ServerSettingsDocumentResponse) =>
  useSettingsStore.setState(stateOf(document));

export function dropSettingsDocument() {
  // The load that brought the document has used up its key, and the same key may well come round again.
  if (useSettingsStore.getState().settingsDocument) settingsLoadKey.forget();
  useSettingsStore.setState(stateOf(null));
}

/** How many values differ from those of the held document. */
export function unsavedSettingsCount() {
  const { settingsDocument, gameSettingsValues, managedServerSettingsValues } = useSettingsStore.getState();
  const saved = stateOf(settingsDocument);
  return (
    editedKeys(saved.gameSettingsValues, gameSettingsValues).length +
    editedKeys(saved.managedServerSettingsValues, managedServerSettingsValues).length
  );
}

/** Takes in a newer revision of the document with the unsaved edits put on top of it. */
export function takeInKeepingEdits(document: ServerSettingsDocumentResponse) {
  useSettingsStore.setState((state) => {
    const base = stateOf(state.settingsDocument);
    const fresh = stateOf(document);
    const game = keepEdits(
      base.gameSettingsValues,
      state.gameSettingsValues,
      fresh.gameSettingsValues,
      state.gameConflicts,
    );
    const managedServer = keepEdits(
      base.managedServerSettingsValues,
      state.managedServerSettingsValues,
      fresh.managedServerSettingsValues,
      state.managedServerConflicts,
    );
    return {
      ...fresh,
      gameSettingsValues: game.values,
      managedServerSettingsValues: managedServer.values,
      gameConflicts: game.conflicts,
      managedServerConflicts: managedServer.conflicts,
    };
  });
}

/** Takes in the document that a save answered with. What was typed after `sent` stays unsaved on top of it. */
export function takeInSavedDocument(
  document: ServerSettingsDocumentResponse,
  sent: { game: GameSettings; managedServer: ManagedServerSettings },
) {
  useSettingsStore.setState((state) => {
    const fresh = stateOf(document);
    return {
      ...fresh,
      gameSettingsValues: keepEdits(sent.game, state.gameSettingsValues, fresh.gameSettingsValues).values,
      managedServerSettingsValues: keepEdits(
        sent.managedServer,
        state.managedServerSettingsValues,
        fresh.managedServerSettingsValues,
      ).values,
    };
  });
}

export const managedServerSettingLabels: Record<keyof ManagedServerSettings, string> = {
  keepAlive: "Keep alive",
  gracefulShutdownWaitSeconds: "Graceful shutdown wait",
};

/** The names of the settings whose newer value a save would replace. */
export function conflictingSettingNames() {
  const state = useSettingsStore.getState();
  const saved = stateOf(state.settingsDocument);
  const game = standingConflicts(state.gameConflicts, saved.gameSettingsValues, state.gameSettingsValues);
  const managedServer = standingConflicts(
    state.managedServerConflicts,
    saved.managedServerSettingsValues,
    state.managedServerSettingsValues,
  );
  return [...game.map(settingLabel), ...managedServer.map((key) => managedServerSettingLabels[key])];
}

export const updateGameSetting = <Key extends GameSettingKey>(key: Key, value: GameSettings[Key]) =>
  useSettingsStore.setState((state) => ({ gameSettingsValues: { ...state.gameSettingsValues, [key]: value } }));

export const updateManagedServerSetting = <Key extends keyof ManagedServerSettings>(
  key: Key,
  value: ManagedServerSettings[Key],
) =>
  useSettingsStore.setState((state) => ({
    managedServerSettingsValues: { ...state.managedServerSettingsValues, [key]: value },
  }));

interface SettingsTabs {
  settingsTab: "server-settings" | "startup-options";
  settingsGroup: string;
}

/** Not a server's state: the selection outlives a change of route or of server. */
export const useSettingsTabs = create<SettingsTabs>(() => ({
  settingsTab: "server-settings",
  settingsGroup: "basics",
}));
