export { applyJobUpdated, useInstallStatusPolling } from "./install/following";
export { InstallWorkflow } from "./install/InstallWorkflow";
export { fillEmptyDraftPaths, provisioningTools } from "./serverTools";
export { GameServerSettingsPage } from "./settings/GameServerSettingsPage";
export { ManagedServerSettingsPage } from "./settings/ManagedServerSettingsPage";
