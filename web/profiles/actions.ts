import { type ConnectionProfile, commandClient } from "../bridge";
import {
  notifyFailure,
  runLocalAction,
  selectedProfile,
  storeClientSettings,
  useClientSettings,
  useSessionStore,
} from "../shell";
import { openProfile } from "./opening";
import { leaveProfile, reloadProfiles, storeLastSelectedProfile } from "./profileList";
import { closeProfileDeleteDialog, newConnectionProfile, useProfilesStore } from "./store";

function changeSelection(profile: ConnectionProfile | null) {
  const selectedProfileId = profile?.id ?? null;
  leaveProfile();
  useSessionStore.setState({ selectedProfileId });
  useProfilesStore.setState({ profileDraft: profile ?? newConnectionProfile() });
  storeLastSelectedProfile(selectedProfileId).catch(notifyFailure);
}

export function selectProfile(profile: ConnectionProfile) {
  const wasSelected = profile === selectedProfile();
  changeSelection(profile);
  // Only a change of the selection opens a profile by itself.
  if (wasSelected) void openProfile(profile);
}

export const startNewProfile = () => changeSelection(null);

export const saveProfile = () =>
  runLocalAction("profile", async () => {
    const { profileDraft } = useProfilesStore.getState();
    await commandClient.saveConnectionProfile(profileDraft);
    await reloadProfiles(profileDraft.id);
    return `Saved profile ${profileDraft.label}.`;
  });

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
