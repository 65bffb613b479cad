import { type ConnectionProfile, commandClient } from "../bridge";
import { closeAccountMenu, dropSession, selectedProfile, setRoute, useClientSettings, useSessionStore } from "../shell";
import { newConnectionProfile, useProfilesStore } from "./store";

/**
 * Takes in the stored profiles, and selects the remembered one if the client settings ask for that. The settings may
 * still be on their way: `settingsLoaded` says when they are in.
 */
export async function loadProfiles(
  listed: Promise<ConnectionProfile[]>,
  lastSelectedId: Promise<string | null>,
  settingsLoaded: Promise<unknown>,
) {
  const [profiles, rememberedId] = await Promise.all([listed, lastSelectedId, settingsLoaded]);
  const remember = useClientSettings.getState().rememberLastSelectedProfile;
  const selected = remember ? profiles.find(({ id }) => id === rememberedId) : undefined;
  useSessionStore.setState({ profiles, selectedProfileId: selected?.id ?? null });
  useProfilesStore.setState({ profileDraft: selected ?? newConnectionProfile() });
  // With no profile to open, the list is the first screen. Shown after the sign-in page, it would cost a second render.
  if (!selected) setRoute("profiles");
}

export async function storeLastSelectedProfile(profileId: string | null) {
  const remember = useClientSettings.getState().rememberLastSelectedProfile;
  await commandClient.saveLastSelectedProfileId(remember ? profileId : null);
}

function forgetServer() {
  useSessionStore.setState({ serverProbe: null });
  dropSession();
}

const serverKeys = ["id", "baseUrl", "pinnedServerIdentity"] satisfies (keyof ConnectionProfile)[];

/** Another address or identity may be another server, which must get neither the token nor the data of the last one. */
export const isAnotherServer = (profile: ConnectionProfile | undefined, before: ConnectionProfile | null) =>
  serverKeys.some((key) => profile?.[key] !== before?.[key]);

/** The selected profile becomes a new record, so it is opened again. Without `profileId` the selection stays. */
export async function reloadProfiles(profileId?: string) {
  const profiles = await commandClient.listConnectionProfiles();
  const before = selectedProfile();
  const selected = profiles.find(({ id }) => id === (profileId ?? before?.id));
  if (isAnotherServer(selected, before)) forgetServer();

  const selectedProfileId = selected?.id ?? null;
  useSessionStore.setState({ profiles, selectedProfileId });
  await storeLastSelectedProfile(selectedProfileId);
}

/** Forgets all that belongs to the profile that was selected, and shows the list. */
export function leaveProfile() {
  forgetServer();
  useProfilesStore.setState({ profileToDelete: null, trustDialog: null });
  closeAccountMenu();
  setRoute("profiles");
}
