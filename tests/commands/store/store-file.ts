import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import type { Headless } from "../../support/headless";

export const storePath = (client: Headless) => join(client.dataFolder, "profiles.json");

export const readStore = (client: Headless) => readFileSync(storePath(client), "utf8");

export function writeStore(client: Headless, content: string | Buffer) {
  mkdirSync(client.dataFolder, { recursive: true });
  writeFileSync(storePath(client), content);
}

export const profileNamed = (id: string, label = "Server") => ({
  id,
  label,
  baseUrl: "https://127.0.0.1:17443",
  pinnedServerIdentity: null,
});

export const settingFlags = {
  rememberLastSelectedProfile: true,
  autoRestoreSession: true,
  autoAcceptFirstUseTrust: true,
  autoOpenActiveLog: true,
};

export const defaultSettings = {
  ...settingFlags,
  navigationTabDisplay: "icon-only",
  eventStatusFilter: "show-all",
  eventCategoryFilter: "__all_events__",
  eventListViewStyle: "grouped",
  eventEditorLayout: "workspace",
  eventsListPanelWidth: 352,
};
