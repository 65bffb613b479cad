import { useEffect, useState } from "react";
import type { ConnectionProfile } from "../bridge";
import {
  isBusy,
  notifyError,
  notifyFailure,
  notifySuccess,
  probeProfile,
  restoreSession,
  setRoute,
  useClientSettings,
  useSelectedProfile,
  useSessionStore,
} from "../shell";
import { leaveProfile } from "./profileList";
import { closeTrustDialog } from "./store";
import { openTrustDialog, pinIdentity, trustStepFor } from "./trust";

let newestOpening = 0;

/** Takes a profile as far as it will go: past the probe and trust, to owner setup, a restored session or sign-in. */
export async function openProfile(profile: ConnectionProfile) {
  const opening = ++newestOpening;
  const { loginResult } = useSessionStore.getState();
  closeTrustDialog();

  const probe = await probeProfile(profile);
  if (opening !== newestOpening) return;
  if (!probe) {
    setRoute("profiles");
    return notifyError("Server probe failed. Review the selected profile and try again.");
  }

  const trustStep = trustStepFor(profile, probe);
  if (trustStep === "pin") {
    return pinIdentity(profile, probe.presentedFingerprint).then(
      () => notifySuccess("Accepted first-use trust and continued with startup for the selected profile."),
      notifyFailure,
    );
  }
  if (trustStep === "ask") {
    setRoute("profiles");
    return openTrustDialog(profile, probe);
  }

  // The sign-in page is usable while a slow server is still being probed: a user who was quicker has the say.
  if (isBusy("login", "owner-setup") || useSessionStore.getState().loginResult !== loginResult) return;
  if (probe.setupStatus.authState === "owner_bootstrap_required") return setRoute("owner-bootstrap");

  if (useClientSettings.getState().autoRestoreSession && profile.pinnedServerIdentity) {
    const { kind } = await restoreSession(profile, {
      origin: "user",
      failureRoute: "login",
      successRoute: "dashboard",
    });
    if (kind === "restored" || opening !== newestOpening) return;
  }
  setRoute("login");
}

/**
 * Opens the selected profile whenever its record, or the wish to restore sessions, changes. True once the start has got
 * as far as it will without the user: the first opening has ended, or there was no profile to open.
 */
export function useProfileOpening() {
  const profile = useSelectedProfile();
  const autoRestoreSession = useClientSettings((settings) => settings.autoRestoreSession);
  const [firstOpeningEnded, setFirstOpeningEnded] = useState(profile === null);

  // biome-ignore lint/correctness/useExhaustiveDependencies: switching the setting is a reason to open the profile again
  useEffect(() => {
    if (profile) void openProfile(profile).then(() => setFirstOpeningEnded(true));
    else leaveProfile();
  }, [profile, autoRestoreSession]);
  return firstOpeningEnded;
}
