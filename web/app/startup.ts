import { create } from "zustand";
import { commandClient, startupErrorMessage } from "../bridge";
import { loadProfiles } from "../profiles";
import { changeClientSettings } from "../shell";
import { type LocalData, readLocalData } from "./localData";

interface StartupState {
  startupPhase: "loading" | "ready" | "error";
  startupError: string;
  startupAction: "closing" | null;
}

export const useStartup = create<StartupState>(() => ({
  startupPhase: "loading",
  startupError: "",
  startupAction: null,
}));

/**
 * Takes in the local data, read anew unless the page has asked for it already. It runs again only after a failure, so
 * there is never a profile or a session to forget.
 */
export async function startApp(localData: LocalData = readLocalData()) {
  useStartup.setState({ startupPhase: "loading", startupError: "" });
  try {
    const settingsLoaded = localData.clientSettings.then(changeClientSettings);
    await Promise.all([
      settingsLoaded,
      loadProfiles(localData.profiles, localData.lastSelectedProfileId, settingsLoaded),
    ]);
    useStartup.setState({ startupPhase: "ready" });
  } catch (failure) {
    const startupError = startupErrorMessage(failure, "TARN could not load the local startup data.");
    useStartup.setState({ startupPhase: "error", startupError });
  }
}

export async function closeFromStartup() {
  useStartup.setState({ startupAction: "closing" });
  try {
    await commandClient.closeClient();
  } catch (failure) {
    const startupError = startupErrorMessage(failure, "TARN could not close automatically. Close the window manually.");
    useStartup.setState({ startupError });
  } finally {
    useStartup.setState({ startupAction: null });
  }
}
