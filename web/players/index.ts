export { playersPage } from "./pages";
export { applyPlayerAuditCreated, applyPlayerHistoryUpdated, selectPlayer } from "./selection";
