import { isPinMismatchError, whenPinMismatched } from "../../bridge";
import { useEventStreamStatus } from "./liveUpdates";
import { probeProfile, selectedProfile, useSessionStore } from "./store";

let probing = false;

async function probeAgain() {
  const profile = selectedProfile();
  if (!profile || probing) return;
  probing = true;
  try {
    await probeProfile(profile);
  } finally {
    probing = false;
  }
}

const mismatchOnShow = () => useSessionStore.getState().serverProbe?.trustState === "mismatch";

/**
 * Probes the selected server again when what it answers no longer agrees with the last probe, so that the trust
 * verdict on show, and the banner's offer to replace the pin, follow a certificate that changed after sign-in.
 */
export function watchPinnedIdentity() {
  whenPinMismatched((profile) => {
    if (profile.id === selectedProfile()?.id && !mismatchOnShow()) void probeAgain();
  });
  useEventStreamStatus.subscribe(({ state, detail }) => {
    if (detail !== null && isPinMismatchError(detail)) {
      if (!mismatchOnShow()) void probeAgain();
    }
    // Only the pinned identity gets a stream connected, so a mismatch on show is out of date.
    else if (state === "connected" && mismatchOnShow()) void probeAgain();
  });
}
