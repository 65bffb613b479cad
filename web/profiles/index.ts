export { reconnectLiveUpdates, useLiveUpdates } from "./liveUpdates";
export { useProfileOpening } from "./opening";
export { ProfileDeleteDialog } from "./ProfileDeleteDialog";
export { clientSettingsPage, serverProfilesPage } from "./pages";
export { loadProfiles } from "./profileList";
export { TrustDialog } from "./TrustDialog";
export { acceptTrust, probeSelectedServer, reviewTrust } from "./trust";
