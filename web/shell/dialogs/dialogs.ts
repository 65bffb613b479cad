import { commandClient, invoke, isDesktopShell, withinServerScope } from "../../bridge";
import { notifyFailure } from "../notifications/store";

const jsonFilters = [{ name: "JSON", extensions: ["json"] }];

const unlessBlank = (path: string) => (path.trim() ? path : undefined);

async function pick(operation: "open" | "save", options: object, failurePrefix: string) {
  try {
    return await withinServerScope(invoke<string | null>(`plugin:dialog|${operation}`, options));
  } catch (failure) {
    console.error(failurePrefix, failure);
    return null;
  }
}

// Each picker resolves with the chosen path, or with null when the user cancels or the dialog fails.

export const pickFolder = (title: string, defaultPath: string) =>
  pick("open", { title, defaultPath: unlessBlank(defaultPath), directory: true }, "Failed to open folder dialog:");

export const pickJsonFile = (title: string, defaultPath = "") =>
  pick(
    "open",
    { title, defaultPath: unlessBlank(defaultPath), directory: false, filters: jsonFilters },
    "Failed to open file dialog:",
  );

export const pickSaveFile = (title: string, defaultPath: string) =>
  pick(
    "save",
    { title, defaultPath: unlessBlank(defaultPath) ?? "tarn-events.json", filters: jsonFilters },
    "Failed to open save dialog:",
  );

/** Asks in a native box. Cancelling, closing the box and a failure of the dialog all mean no. */
export async function askConfirmation(message: string) {
  if (!isDesktopShell()) return window.confirm(message);
  const answer = invoke<boolean>("plugin:dialog|message", { message, buttons: "okCancel" });
  return withinServerScope(answer).catch(() => false);
}

export async function openLocalPathWithNotice(path: string) {
  if (path.trim()) await commandClient.openLocalPath(path).catch(notifyFailure);
}
