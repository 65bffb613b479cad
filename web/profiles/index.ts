export { ClientSettingsPage } from "./ClientSettingsPage";
export { reconnectLiveUpdates, useLiveUpdates } from "./liveUpdates";
export { useProfileOpening } from "./opening";
export { ProfileDeleteDialog } from "./ProfileDeleteDialog";
export { loadProfiles } from "./profileList";
export { ServerProfilesPage } from "./ServerProfilesPage";
export { TrustDialog } from "./TrustDialog";
export { acceptTrust, probeSelectedServer, replaceTrust } from "./trust";
