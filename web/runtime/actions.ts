import { type ConnectionProfile, commandClient } from "../bridge";
import { conflictNote, notifyError, notifyFailure, runAction, selectedProfile } from "../shell";
import { applyServerSnapshot, loadServerTools, snapshotConflicts } from "./serverTools";
import { degradeLiveStatus, holdLiveStatus, useRuntimeStore } from "./store";

const runtimeActions = {
  start: { call: commandClient.startManagedRuntime, successText: "Server started." },
  restart: { call: commandClient.restartManagedRuntime, successText: "Server restarted." },
  stop: {
    call: (profile: ConnectionProfile, accessToken: string) =>
      commandClient.stopManagedRuntime(profile, accessToken, { force: true }),
    successText: "Server stopped.",
  },
};

export function openRuntimeStopDialog() {
  const profile = selectedProfile();
  if (!profile) return;
  useRuntimeStore.setState(({ liveStatus }) => ({
    stopDialogTarget: { profileLabel: profile.label, serverName: liveStatus?.serverName ?? null },
  }));
}

export const closeRuntimeStopDialog = () => useRuntimeStore.setState({ stopDialogTarget: null });

export function runRuntimeAction(kind: keyof typeof runtimeActions) {
  if (kind === "stop") closeRuntimeStopDialog();
  const { call, successText } = runtimeActions[kind];
  return runAction(`runtime-${kind}`, async ({ profile, accessToken }) => {
    applyServerSnapshot(await call(profile, accessToken));
    return successText;
  });
}

export async function submitGuidedShutdown() {
  const { shutdownCountdown, shutdownMessage } = useRuntimeStore.getState();
  const warningSeconds = Number.parseInt(shutdownCountdown, 10);
  const message = shutdownMessage.trim();
  if (!(warningSeconds >= 0)) return notifyError("Enter a shutdown countdown of zero or greater seconds.");
  if (!message) return notifyError("Enter the shutdown message that players should see.");

  await runAction("runtime-guided-stop", async ({ profile, accessToken }) => {
    const request = { warningSeconds, message, force: false };
    applyServerSnapshot(await commandClient.stopManagedRuntime(profile, accessToken, request));
    return "Guided shutdown submitted.";
  });
}

export const requestWorldSave = () =>
  runAction("save-world", async ({ profile, accessToken }) => {
    await commandClient.saveWorld(profile, accessToken);
    return "Save request sent.";
  });

export async function sendAnnouncement() {
  const { announcement } = useRuntimeStore.getState();
  if (!announcement.trim()) return;
  await runAction("announce", async ({ profile, accessToken }) => {
    await commandClient.sendServerAnnouncement(profile, accessToken, announcement);
    // What was typed while this one was on its way is the next announcement.
    if (useRuntimeStore.getState().announcement === announcement) useRuntimeStore.setState({ announcement: "" });
    return "Announcement sent.";
  });
}

export const refreshLiveServerStatus = () =>
  runAction(
    "server-status",
    async ({ profile, accessToken }) => {
      holdLiveStatus(await commandClient.getServerStatus(profile, accessToken));
      return "Live server status refreshed.";
    },
    {
      recover: "The saved operator session is no longer valid. Sign in again before refreshing live status.",
      onFailure(failure) {
        degradeLiveStatus(
          "Live server status could not be refreshed. Showing the last successful update until the next successful refresh.",
        );
        notifyFailure(failure);
      },
    },
  );

export const refreshServerDetails = () =>
  runAction(
    "server-snapshot",
    async (session) => {
      await loadServerTools(session);
      return `Server details refreshed.${conflictNote(snapshotConflicts())}`;
    },
    { recover: "The saved operator session is no longer valid. Sign in again before continuing." },
  );
