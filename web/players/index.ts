export { PlayersPage } from "./PlayersPage";
export { applyPlayerAuditCreated, applyPlayerHistoryUpdated, selectPlayer } from "./selection";
