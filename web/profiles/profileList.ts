import { commandClient } from "../bridge";
import { closeAccountMenu, dropSession, setRoute, useClientSettings, useSessionStore } from "../shell";
import { newConnectionProfile, useProfilesStore } from "./store";

/** Loads the list, and selects the remembered profile if the settings ask for that. */
export async function loadProfiles() {
  const [profiles, rememberedId] = await Promise.all([
    commandClient.listConnectionProfiles(),
    commandClient.loadLastSelectedProfileId(),
  ]);
  const remember = useClientSettings.getState().rememberLastSelectedProfile;
  const selected = remember ? profiles.find(({ id }) => id === rememberedId) : undefined;
  useSessionStore.setState({ profiles, selectedProfileId: selected?.id ?? null });
  useProfilesStore.setState({ profileDraft: selected ?? newConnectionProfile() });
}

export async function storeLastSelectedProfile(profileId: string | null) {
  const remember = useClientSettings.getState().rememberLastSelectedProfile;
  await commandClient.saveLastSelectedProfileId(remember ? profileId : null);
}

/** The selected profile becomes a new record, so it is opened again. */
export async function reloadProfiles(selectedProfileId: string | null) {
  useSessionStore.setState({ profiles: await commandClient.listConnectionProfiles(), selectedProfileId });
  await storeLastSelectedProfile(selectedProfileId);
}

/** Forgets all that belongs to the profile that was selected, and shows the list. */
export function leaveProfile() {
  useSessionStore.setState({ serverProbe: null });
  dropSession();
  useProfilesStore.setState({ profileToDelete: null, trustDialog: null });
  closeAccountMenu();
  setRoute("profiles");
}
