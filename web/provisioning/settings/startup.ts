import { commandClient, type ManagedStartupArgsDocumentResponse, type ManagedStartupArgsValues } from "../../bridge";
import {
  askConfirmation,
  createServerStore,
  editedKeys,
  keepEdits,
  mayReplaceNewer,
  registerUnsavedForm,
  runAction,
  type Session,
  standingConflicts,
} from "../../shell";
import { reloadAfterSave } from "./actions";
import { keptEditsMessage, onSaveFailure, saveOverNewer } from "./edits";
import { defaultStartupArgsValues, parseExtraArguments } from "./launchArguments";

function stateOf(startupArgsDocument: ManagedStartupArgsDocumentResponse | null) {
  const startupArgsValues = startupArgsDocument?.values ?? defaultStartupArgsValues();
  // A save takes its arguments from this text alone.
  const extraArgumentsText = startupArgsValues.extraArguments.join("\n");
  return {
    startupArgsDocument,
    startupArgsValues,
    extraArgumentsText,
    /** The server refused the last save because another writer had saved since this document was read. */
    revisionConflict: false,
    /** Edited fields that a reload found changed by another writer too: the next save asks before it replaces them. */
    conflicts: [] as (keyof Editable)[],
  };
}

type StartupState = ReturnType<typeof stateOf>;

export const useStartupStore = createServerStore(() => stateOf(null));

/** What the user edits: the lobby switch and the text, not the list that came with the document. */
interface Editable {
  publicLobby: boolean;
  extraArgumentsText: string;
}

const editable = ({ startupArgsValues, extraArgumentsText }: StartupState): Editable => ({
  publicLobby: startupArgsValues.publicLobby,
  extraArgumentsText,
});

const editableLabels: Record<keyof Editable, string> = {
  publicLobby: "Enable public lobby launch mode",
  extraArgumentsText: "Additional startup options",
};

function conflictingNames() {
  const state = useStartupStore.getState();
  const saved = editable(stateOf(state.startupArgsDocument));
  return standingConflicts(state.conflicts, saved, editable(state)).map((key) => editableLabels[key]);
}

const editedOf = (state: StartupState) => editedKeys(editable(stateOf(state.startupArgsDocument)), editable(state));

export const takeInStartupDocument = (document: ManagedStartupArgsDocumentResponse) =>
  useStartupStore.setState(stateOf(document));

const withEditable = (state: StartupState, { publicLobby, extraArgumentsText }: Editable): StartupState => ({
  ...state,
  startupArgsValues: { ...state.startupArgsValues, publicLobby },
  extraArgumentsText,
});

/** Takes in a newer revision of the document with the unsaved edits put on top of it. */
function takeInKeepingEdits(document: ManagedStartupArgsDocumentResponse) {
  useStartupStore.setState((state) => {
    const fresh = stateOf(document);
    const base = editable(stateOf(state.startupArgsDocument));
    const { values, conflicts } = keepEdits(base, editable(state), editable(fresh), state.conflicts);
    return { ...withEditable(fresh, values), conflicts };
  });
}

/** Takes in the document that a save answered with. What was typed after `sent` stays unsaved on top of it. */
const takeInSaved = (document: ManagedStartupArgsDocumentResponse, sent: Editable) =>
  useStartupStore.setState((state) => {
    const fresh = stateOf(document);
    return withEditable(fresh, keepEdits(sent, editable(state), editable(fresh)).values);
  });

export const hasUnsavedStartupOptions = () => editedOf(useStartupStore.getState()).length > 0;

registerUnsavedForm({
  isUnsaved: hasUnsavedStartupOptions,
  hold() {
    const kept = useStartupStore.getState();
    return {
      name: "the startup options",
      // The edits go onto the document that the new sign-in brought, as after any reload.
      restore() {
        const newer = useStartupStore.getState().startupArgsDocument;
        useStartupStore.setState(kept);
        if (newer) takeInKeepingEdits(newer);
      },
    };
  },
});

export const updateStartupValues = (change: Partial<ManagedStartupArgsValues>) =>
  useStartupStore.setState((state) => ({ startupArgsValues: { ...state.startupArgsValues, ...change } }));

export const updateExtraArgumentsText = (extraArgumentsText: string) =>
  useStartupStore.setState({ extraArgumentsText });

export async function loadStartupOptions() {
  // After a save was refused as stale, the edits are what the user loads for: they go on top of the newer revision.
  const keepEdits = useStartupStore.getState().revisionConflict;
  if (!keepEdits && hasUnsavedStartupOptions()) {
    if (!(await askConfirmation("Load the startup options and discard your unsaved changes?"))) return;
  }
  const asked = useStartupStore.getState();
  await runAction("managed-startup-args", async ({ profile, accessToken }) => {
    const document = await commandClient.getManagedStartupArgs(profile, accessToken);
    // What is typed while the answer is on its way stays too.
    const { startupArgsValues, extraArgumentsText } = useStartupStore.getState();
    const typedMeanwhile =
      startupArgsValues !== asked.startupArgsValues || extraArgumentsText !== asked.extraArgumentsText;
    (keepEdits || typedMeanwhile ? takeInKeepingEdits : takeInStartupDocument)(document);
    const kept = editedOf(useStartupStore.getState()).length;
    return kept > 0 ? keptEditsMessage("Startup options", kept, conflictingNames()) : "Startup options loaded.";
  });
}

/**
 * A refused save leaves the document and the edits as they are. One refused as stale is sent again over the newer
 * revision, and only a second refusal marks them for the load.
 */
export async function saveStartupOptions() {
  const { startupArgsDocument } = useStartupStore.getState();
  if (!startupArgsDocument || !(await mayReplaceNewer(conflictingNames()))) return;
  const editedFrom = startupArgsDocument;

  async function save(session: Session) {
    const { profile, accessToken } = session;
    let sent = editable(useStartupStore.getState());
    function send(document: ManagedStartupArgsDocumentResponse) {
      const state = useStartupStore.getState();
      sent = editable(state);
      const values = { ...state.startupArgsValues, extraArguments: parseExtraArguments(state.extraArgumentsText) };
      return commandClient.saveManagedStartupArgs(profile, accessToken, { baseRevision: document.revision, values });
    }
    async function takeInNewer() {
      const newer = await commandClient.getManagedStartupArgs(profile, accessToken);
      takeInKeepingEdits(newer);
      return newer;
    }

    const saved = await saveOverNewer(send, editedFrom, takeInNewer, conflictingNames);
    if (!saved)
      return keptEditsMessage("Startup options", editedOf(useStartupStore.getState()).length, conflictingNames());
    takeInSaved(saved, sent);
    await reloadAfterSave(session);
    return "Startup options saved.";
  }

  await runAction("save-managed-startup-args", save, {
    onFailure: onSaveFailure(useStartupStore),
    retry: "The saved operator session expired while saving startup options. Sign in again for this server profile.",
  });
}
