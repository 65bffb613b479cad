import { create } from "zustand";
import { commandClient, startupErrorMessage } from "../bridge";
import { loadProfiles } from "../profiles";
import { changeClientSettings } from "../shell";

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

/** Loads the local data. It runs again only after a failure, so there is never a profile or a session to forget. */
export async function startApp() {
  useStartup.setState({ startupPhase: "loading", startupError: "" });
  try {
    // All at once, so that the first screen waits for one round trip to the native side, not two.
    const settingsLoaded = commandClient.loadClientSettings().then(changeClientSettings);
    await Promise.all([settingsLoaded, loadProfiles(settingsLoaded)]);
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
