import { type ConnectionProfile, commandClient } from "../bridge";
import {
  endedForRefusedSession,
  holdUnsavedWork,
  mayDiscardUnsavedWork,
  notifyFailure,
  runLocalAction,
  selectedProfile,
  storeClientSettings,
  useClientSettings,
  useEventStreamStatus,
  useSessionStore,
} from "../shell";
import { openProfile } from "./opening";
import { isAnotherServer, leaveProfile, reloadProfiles, storeLastSelectedProfile } from "./profileList";
import { closeProfileDeleteDialog, newConnectionProfile, useProfilesStore } from "./store";

function changeSelection(profile: ConnectionProfile | null) {
  const selectedProfileId = profile?.id ?? null;
  leaveProfile();
  useSessionStore.setState({ selectedProfileId });
  useProfilesStore.setState({ profileDraft: profile ?? newConnectionProfile() });
  storeLastSelectedProfile(selectedProfileId).catch(notifyFailure);
}

/** Either choice ends the sign-in, and what is typed under it. */
const discardQuestion = "Leave this sign-in and discard your unsaved changes?";

export async function selectProfile(profile: ConnectionProfile) {
  const wasSelected = profile === selectedProfile();
  // The server has refused the session, and the banner sent the user here: the same profile's next sign-in brings back
  // what is typed, as after any session lost under the user.
  if (wasSelected && endedForRefusedSession(useEventStreamStatus.getState())) holdUnsavedWork();
  else if (!(await mayDiscardUnsavedWork(discardQuestion))) return;
  changeSelection(profile);
  // Only a change of the selection opens a profile by itself.
  if (wasSelected) void openProfile(profile);
}

export async function startNewProfile() {
  if (await mayDiscardUnsavedWork(discardQuestion)) changeSelection(null);
}

export async function saveProfile() {
  // Saved with another address, the selected profile is another server, and the save ends its sign-in.
  const ending = isAnotherServer(useProfilesStore.getState().profileDraft, selectedProfile());
  if (ending && !(await mayDiscardUnsavedWork(discardQuestion))) return;
  await runLocalAction("profile", async () => {
    const { profileDraft } = useProfilesStore.getState();
    await commandClient.saveConnectionProfile(profileDraft);
    await reloadProfiles(profileDraft.id);
    return `Saved profile ${profileDraft.label}.`;
  });
}

export const deleteProfile = (profileId: string) =>
  runLocalAction("delete-profile", async () => {
    await commandClient.deleteConnectionProfile(profileId);
    await reloadProfiles();
    if (!selectedProfile()) useProfilesStore.setState({ profileDraft: newConnectionProfile() });
    closeProfileDeleteDialog();
    return "Deleted profile.";
  });

export const submitClientSettings = () =>
  runLocalAction("client-settings", async () => {
    // The events workspace stores these four by itself.
    const { eventStatusFilter, eventCategoryFilter, eventEditorLayout, eventsListPanelWidth, ...shownSettings } =
      useClientSettings.getState();
    await storeClientSettings(shownSettings);
    await storeLastSelectedProfile(useSessionStore.getState().selectedProfileId);
    return "Client settings saved.";
  });
