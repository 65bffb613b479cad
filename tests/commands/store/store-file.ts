import { spawn } from "node:child_process";
import { once } from "node:events";
import { mkdirSync, readdirSync, readFileSync, readlinkSync, writeFileSync } from "node:fs";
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

/**
 * Locks the files, and folders, as another client would, until `release` is awaited: another process takes the locks,
 * for the test's own process has no `flock`.
 */
export async function holdLocks(...paths: string[]) {
  const nested = paths.flatMap((path) => ["flock", path]).slice(1);
  const holder = spawn("flock", [...nested, "-c", "echo held && cat"]);
  await once(holder.stdout, "data");
  return {
    release: async () => {
      holder.stdin.end();
      await once(holder, "exit");
    },
  };
}

/** Holds the lock that guards the client's saves. */
export function holdStoreLock(client: Headless) {
  mkdirSync(client.dataFolder, { recursive: true });
  return holdLocks(`${storePath(client)}.lock`);
}

/** The paths of the files that a process has open; one removed since reads " (deleted)" at its end. */
export function openFiles(pid: number | undefined): string[] {
  const folder = `/proc/${pid}/fd`;
  return readdirSync(folder).flatMap((descriptor) => {
    try {
      return [readlinkSync(join(folder, descriptor))];
    } catch {
      // Closed since the folder was read.
      return [];
    }
  });
}
