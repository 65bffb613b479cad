import { commandClient } from "../../bridge";
import { applyServerSnapshot } from "../../runtime";
import { mayReplaceNewer, notify, pickFolder, runAction } from "../../shell";
import { type InstallMode, type RootKey, setupInput, withRoot } from "./draft";
import { reloadAfterJob } from "./following";
import { validationStatusLabel } from "./labels";
import { conflictingSetupNames, holdInstallStatus, useInstallStore } from "./store";

const currentDraft = () => useInstallStore.getState().draft;

const alreadySelected: Record<InstallMode, string> = {
  install_new:
    "Install new is already selected. Use Install server files or Update server files below to act on the managed server.",
  attach_existing:
    "Adopt existing is already selected. Use Check existing server below to validate the selected install root.",
};

export function changeInstallMode(installMode: InstallMode) {
  if (currentDraft().installMode === installMode) return notify(alreadySelected[installMode]);
  notify("");
  useInstallStore.setState(({ draft }) => ({ draft: { ...draft, installMode } }));
}

export const updateManagedPaths = (key: RootKey, path: string) =>
  useInstallStore.setState(({ draft }) => ({ draft: withRoot(draft, key, path) }));

export async function browseManagedPath(key: RootKey, title: string) {
  const folder = await pickFolder(title, currentDraft().managedPaths[key]);
  if (folder) updateManagedPaths(key, folder);
}

export async function saveInstallSettings() {
  if (!(await mayReplaceNewer(conflictingSetupNames()))) return;
  await runAction("save-managed-server", async ({ profile, accessToken }) => {
    const sent = currentDraft();
    const snapshot = await commandClient.saveManagedServerSetup(profile, accessToken, setupInput(sent));
    // What was sent is saved: the answer replaces it. What was typed since, and the startup options, stay unsaved.
    useInstallStore.setState({ savedDraft: sent, conflicts: [] });
    applyServerSnapshot(snapshot);
    holdInstallStatus(await commandClient.getInstallStatus(profile, accessToken));
    return "Install settings saved.";
  });
}

export const checkExistingServer = () =>
  runAction("validate-existing", async ({ profile, accessToken }) => {
    const input = setupInput({ ...currentDraft(), installMode: "attach_existing" });
    const validation = await commandClient.validateExistingServer(profile, accessToken, input);
    useInstallStore.setState({ validation });
    return `Existing server check complete: ${validationStatusLabel(validation.validationStatus)}.`;
  });

export const refreshInstallStatus = () =>
  runAction("install-status", async (session) => {
    const installStatus = await commandClient.getInstallStatus(session.profile, session.accessToken);
    // Merely holding the end of a job would stop the poll, and nothing would reload what the job changed.
    const jobEnded = useInstallStore.getState().installStatus?.currentJob && !installStatus.currentJob;
    if (jobEnded) await reloadAfterJob(session);
    else holdInstallStatus(installStatus);
    return "Install status refreshed.";
  });

const jobs = {
  install: { start: commandClient.runManagedInstall, started: "Server install started." },
  steamcmd: { start: commandClient.runManagedSteamcmd, started: "SteamCMD bootstrap/update started." },
  ue4ss: { start: commandClient.runManagedUe4ss, started: "Managed UE4SS install/update started." },
  update: { start: commandClient.runManagedUpdate, started: "Server update started." },
};

export const runInstallJob = (kind: keyof typeof jobs) =>
  runAction(`install-${kind}`, async (session) => {
    holdInstallStatus(await jobs[kind].start(session.profile, session.accessToken));
    await reloadAfterJob(session);
    return jobs[kind].started;
  });
