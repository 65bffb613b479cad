export * from "./actions";
export * from "./automaticLoad";
export * from "./banner/statusBannerFor";
export * from "./busy";
export * from "./classNames";
export * from "./clientSettings";
export * from "./controls/AppNotice";
export * from "./controls/Button";
export * from "./controls/controlled";
export * from "./controls/DrawnList";
export * from "./controls/drawnCount";
export * from "./controls/EmptyState";
export * from "./controls/Field";
export { focusRegion, keepFocusInPlace, pageRegion } from "./controls/focusPlace";
export * from "./controls/MetaGrid";
export * from "./controls/Modal";
export * from "./controls/NumberStepper";
export * from "./controls/Panel";
export * from "./controls/Pill";
export * from "./controls/Select";
export * from "./controls/stepping";
export * from "./controls/Tabs";
export * from "./controls/Tooltip";
export * from "./dialogs/browserFiles";
export * from "./dialogs/dialogs";
export * from "./edits";
export * from "./format";
export { closeAccountMenu } from "./header/accountMenuState";
export * from "./header/Header";
export * from "./loadKey";
export * from "./longText";
export * from "./notifications/NotificationHost";
export { isNotificationShown, notify, notifyError, notifyFailure, notifySuccess } from "./notifications/store";
export * from "./oncePerFrame";
export * from "./polling";
export * from "./routing/pageChunks";
export {
  type DeclaredPage,
  declarePage,
  definePages,
  navigationGroups,
  type PageList,
  pageOf,
  parseRouteHash,
  preloadRoute,
  type RouteKey,
  resolvePermittedRoute,
  shellEntryOf,
} from "./routing/routes";
export * from "./routing/store";
export * from "./serverState";
export * from "./session/liveUpdates";
export * from "./session/permissions";
export * from "./session/recovery";
export { keepSessionsRenewed, sessionForCall } from "./session/renewal";
export * from "./session/store";
export { watchPinnedIdentity } from "./session/trustRecheck";
export * from "./session/unsavedWork";
export * from "./tones";
