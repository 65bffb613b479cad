export { applyJobUpdated, useInstallStatusPolling } from "./install/following";
export { gameServerSettingsPage, installWorkflow, managedServerSettingsPage } from "./pages";
export { fillEmptyDraftPaths, provisioningTools } from "./serverTools";
