export type { BuiltInFunction, ReusableFunction, TokenDescription } from "./api/records";
export { EventsSignalCard } from "./dashboard/EventsSignalCard";
export { eventsExportPage, eventsImportReviewPage, eventsPage } from "./pages";
export { redactServerAddresses } from "./redact";
export { type CompletionCatalog, emptyCompletionCatalog, readCompletionCatalog } from "./script/catalog";
export { LazyScriptEditor as ScriptEditor } from "./script/LazyScriptEditor";
export { currentScriptVersion } from "./script/version";
export { useImportWorkflowGuard } from "./transfer/guard";
