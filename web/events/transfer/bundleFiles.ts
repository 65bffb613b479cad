import { commandClient, describeCommandError, isDesktopShell } from "../../bridge";
import { downloadInBrowser, pickJsonFile, pickSaveFile, readFileInBrowser } from "../../shell";
import type { EventExportBundle } from "../api/transferRecords";
import { t } from "../texts";

/** The server names the file. It has no say in where it goes, on any platform. */
export function bundleFileName(suggested: string): string {
  const name = suggested
    .replace(/^.*[/\\]/s, "")
    .replace(/^(\s*[a-z]:)+/i, "")
    .trim();
  return /^\.*$/.test(name) ? "tarn-events.json" : name;
}

/** False when the user chose no file. */
export async function saveBundle({ suggestedFilename, bundleText }: EventExportBundle) {
  const name = bundleFileName(suggestedFilename);
  if (!isDesktopShell()) {
    downloadInBrowser(name, bundleText);
    return true;
  }
  const path = await pickSaveFile(t("transfer.export.dialogTitle"), name);
  if (path) await commandClient.writeLocalTextFile(path, bundleText);
  return Boolean(path);
}

/** Null when the user chose no file. */
export async function openBundle() {
  if (!isDesktopShell()) return readFileInBrowser();
  const path = await pickJsonFile(t("transfer.import.dialogTitle"));
  if (!path) return null;
  return commandClient.readLocalTextFile(path).catch((failure: unknown) => {
    throw new Error(t("transfer.import.readError", { reason: describeCommandError(failure) }));
  });
}
