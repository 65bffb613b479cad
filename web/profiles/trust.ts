import { type ConnectionProbeResult, type ConnectionProfile, commandClient } from "../bridge";
import {
  holdUnsavedWork,
  notifyError,
  probeServer,
  runLocalAction,
  selectedProfile,
  useClientSettings,
  useSessionStore,
} from "../shell";
import { reloadProfiles } from "./profileList";
import { trustDialogState, useProfilesStore } from "./store";

/** Pinning is saving the profile with the fingerprint. The reload then opens the profile again. */
export async function pinIdentity(profile: ConnectionProfile, fingerprint: string) {
  const pinned = { ...profile, pinnedServerIdentity: fingerprint };
  await commandClient.saveConnectionProfile(pinned);
  // The new pin ends the sign-in, which the user did not choose: its operator's next sign-in on the profile, on the
  // server the user has just vouched for, brings back what was typed under it.
  if (selectedProfile()?.id === profile.id) holdUnsavedWork();
  await reloadProfiles();
  if (selectedProfile()?.id === profile.id) useProfilesStore.setState({ profileDraft: pinned });
}

/** What must happen about the server's identity before work can go on. */
export function trustStepFor(profile: ConnectionProfile, { trustState, presentedFingerprint }: ConnectionProbeResult) {
  if (trustState === "trusted" || !presentedFingerprint) return "none";
  const isFirstUse = trustState === "untrusted" && !profile.pinnedServerIdentity;
  return isFirstUse && useClientSettings.getState().autoAcceptFirstUseTrust ? "pin" : "ask";
}

export const openTrustDialog = (profile: ConnectionProfile, probe: ConnectionProbeResult) =>
  useProfilesStore.setState({ trustDialog: trustDialogState(profile, probe) });

export async function probeSelectedServer() {
  const profile = selectedProfile();
  if (!profile) return;
  await runLocalAction("probe-server", async () => {
    const probe = await probeServer(profile);
    switch (trustStepFor(profile, probe)) {
      case "pin":
        await pinIdentity(profile, probe.presentedFingerprint);
        return "Accepted first-use trust and stored the server fingerprint.";
      case "ask":
        openTrustDialog(profile, probe);
        if (probe.trustState !== "mismatch")
          return "Server probe succeeded. Review the trust prompt before continuing.";
        // The probe itself worked, but what it found is no success.
        return notifyError("Server probe detected a trust mismatch. Review the trust prompt before continuing.");
      case "none":
        return "Server probe succeeded.";
    }
  });
}

async function pinPresentedIdentity(busyKey: string, successText: string) {
  const profile = selectedProfile();
  const fingerprint = useSessionStore.getState().serverProbe?.presentedFingerprint;
  if (!profile || !fingerprint) return;
  await runLocalAction(busyKey, async () => {
    await pinIdentity(profile, fingerprint);
    return successText;
  });
}

export const acceptTrust = () =>
  pinPresentedIdentity("accept-trust", "Accepted the presented server identity for this profile.");

/**
 * A pin is replaced only from the trust dialog, where the pinned and the presented fingerprints stand side by side:
 * one click beside a warning would take on whoever now answers at the address.
 */
export function reviewTrust() {
  const profile = selectedProfile();
  const probe = useSessionStore.getState().serverProbe;
  if (profile && probe) openTrustDialog(profile, probe);
}

export const replaceTrust = () =>
  pinPresentedIdentity("replace-trust", "Replaced the pinned server identity for this profile.");
