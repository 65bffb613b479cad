import { commandClient, type ManagedStartupArgsDocumentResponse, type ManagedStartupArgsValues } from "../../bridge";
import { createServerStore, runAction, type Session } from "../../shell";
import { reloadAfterSave } from "./actions";
import { defaultStartupArgsValues, parseExtraArguments } from "./launchArguments";

function stateOf(startupArgsDocument: ManagedStartupArgsDocumentResponse | null) {
  const startupArgsValues = startupArgsDocument?.values ?? defaultStartupArgsValues();
  // A save takes its arguments from this text alone.
  const extraArgumentsText = startupArgsValues.extraArguments.join("\n");
  return { startupArgsDocument, startupArgsValues, extraArgumentsText };
}

export const useStartupStore = createServerStore(() => stateOf(null));

export const takeInStartupDocument = (document: ManagedStartupArgsDocumentResponse) =>
  useStartupStore.setState(stateOf(document));

export function hasUnsavedStartupOptions() {
  const { startupArgsDocument, startupArgsValues, extraArgumentsText } = useStartupStore.getState();
  const saved = stateOf(startupArgsDocument);
  return (
    startupArgsValues.publicLobby !== saved.startupArgsValues.publicLobby ||
    extraArgumentsText !== saved.extraArgumentsText
  );
}

export const updateStartupValues = (change: Partial<ManagedStartupArgsValues>) =>
  useStartupStore.setState((state) => ({ startupArgsValues: { ...state.startupArgsValues, ...change } }));

export const updateExtraArgumentsText = (extraArgumentsText: string) =>
  useStartupStore.setState({ extraArgumentsText });

export const loadStartupOptions = () =>
  runAction("managed-startup-args", async ({ profile, accessToken }) => {
    takeInStartupDocument(await commandClient.getManagedStartupArgs(profile, accessToken));
    return "Startup options loaded.";
  });

export async function saveStartupOptions() {
  const { startupArgsDocument, startupArgsValues, extraArgumentsText } = useStartupStore.getState();
  if (!startupArgsDocument) return;

  const input = {
    baseRevision: startupArgsDocument.revision,
    values: { ...startupArgsValues, extraArguments: parseExtraArguments(extraArgumentsText) },
  };

  async function save(session: Session) {
    takeInStartupDocument(await commandClient.saveManagedStartupArgs(session.profile, session.accessToken, input));
    await reloadAfterSave(session);
    return "Startup options saved.";
  }

  await runAction("save-managed-startup-args", save, {
    retry:
      "The saved operator session expired while saving startup options. Recover from Server Profiles if sign-in is required again.",
  });
}
