export { commandClient, whenPinMismatched } from "./commandClient";
export * from "./failures";
export { invoke, isDesktopShell, listen } from "./host";
export type * from "./records.generated";
export { createAnswerScope, leaveServerScope, withinServerScope } from "./serverScope";
export { isObject, type Reader, read } from "./untyped";
