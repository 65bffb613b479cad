import { create } from "zustand";
import type { ConnectionProbeResult, ConnectionProfile } from "../bridge";
import { useSessionStore } from "../shell";

export const newConnectionProfile = (): ConnectionProfile => ({
  id: crypto.randomUUID(),
  label: "Local scaffold server",
  baseUrl: "https://127.0.0.1:17443",
  pinnedServerIdentity: null,
});

export const trustDialogState = (profile: ConnectionProfile, probe: ConnectionProbeResult) => ({
  kind: probe.trustState === "mismatch" ? ("trustMismatch" as const) : ("trustRequired" as const),
  profileLabel: profile.label,
  presentedFingerprint: probe.presentedFingerprint,
  expectedFingerprint: probe.savedFingerprint,
});

interface ProfilesState {
  /** What the profile editor shows and saves. */
  profileDraft: ConnectionProfile;
  profileToDelete: ConnectionProfile | null;
  trustDialog: ReturnType<typeof trustDialogState> | null;
}

export const useProfilesStore = create<ProfilesState>(() => ({
  profileDraft: newConnectionProfile(),
  profileToDelete: null,
  trustDialog: null,
}));

export const editProfileDraft = (changes: Partial<ConnectionProfile>) =>
  useProfilesStore.setState(({ profileDraft }) => ({ profileDraft: { ...profileDraft, ...changes } }));

export const openProfileDeleteDialog = (profile: ConnectionProfile) =>
  useProfilesStore.setState({ profileToDelete: profile });
export const closeProfileDeleteDialog = () => useProfilesStore.setState({ profileToDelete: null });
export const closeTrustDialog = () => useProfilesStore.setState({ trustDialog: null });

// A sign-in has passed the trust gate, which settles the dialog's question.
useSessionStore.subscribe(({ loginResult }, previous) => {
  if (loginResult && loginResult !== previous.loginResult) closeTrustDialog();
});
