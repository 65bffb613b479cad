import { timestamp } from "./core/clock";
import type { Actor, Hub } from "./core/hub";
import { ApiError } from "./core/router";
import type { Installation } from "./game/installation";
import type {
  BackupListResponse,
  BackupRecordSummary,
  BackupSettingsResponse,
  BackupSettingsUpdateInput,
} from "./records";

type BackupSettings = Required<BackupSettingsUpdateInput>;

const unreachableText = "The folder cannot be reached.";

export class Backups {
  /** Newest first. */
  items: BackupRecordSummary[] = [];
  /** An empty folder stands for the managed backup path. */
  settings: BackupSettings = {
    enabled: false,
    destinationFolder: "",
    destinationFolders: [],
    intervalMinutes: 60,
    deleteBackups: true,
    maxBackups: 10,
  };
  /** Destinations that take no copy: they are reported as unavailable and make a backup partial. */
  readonly unreachable = new Set<string>();
  /** While true, another backup is refused. */
  inProgress = false;

  constructor(
    private readonly hub: Hub,
    private readonly installation: Installation,
  ) {
    const { router } = hub;
    router.add("GET /api/backups", "backups.view", () => this.list());
    router.add("POST /api/backups", "backups.create", ({ user }) => this.create(user));
    router.add("DELETE /api/backups/:id", "backups.delete", ({ user, id }) => this.delete(user, id));
    router.add("GET /api/backups/settings", "backups.view", () => this.settingsView());
    router.add<BackupSettings>("PATCH /api/backups/settings", "backups.manage", ({ user, body }) => {
      if (body.intervalMinutes < 5) throw refusal("the interval must be at least 5 minutes");
      if (body.maxBackups < 1) throw refusal("the retention count must be at least 1");
      this.settings = body;
      hub.audit({ actor: user, action: "backup.settings_saved", summary: "Saved the backup settings." });
      return this.settingsView();
    });
  }

  /** Puts a backup first in the history, with a copy in each destination. An empty creator is the schedule. */
  add({ createdBy = "", createdAt = timestamp(), sizeBytes = 48_300_000 } = {}): BackupRecordSummary {
    const backupId = this.hub.newId("backup");
    const name = `world-${createdAt.slice(0, 19).replaceAll(":", "-").replace("T", "_")}`;
    const copies = this.destinations().map(({ destinationFolder, resolvedPath, available }, index) => ({
      copyId: `${backupId}-${index + 1}`,
      destinationFolder,
      resolvedPath,
      artifactPath: `${resolvedPath}\\${name}.zip`,
      available,
      sizeBytes: available ? sizeBytes : 0,
      error: available ? null : unreachableText,
    }));
    const warnings = copies.filter((copy) => !copy.available).map((copy) => `No copy reached ${copy.resolvedPath}.`);
    const backup = {
      backupId,
      name,
      kind: createdBy ? "manual" : "scheduled",
      status: warnings.length > 0 ? "partial" : "success",
      createdAt,
      createdBy,
      primaryArtifactPath: copies[0]?.artifactPath ?? null,
      totalSizeBytes: sizeBytes,
      warningCount: warnings.length,
      warnings,
      copyCount: copies.length,
      availableCopyCount: copies.length - warnings.length,
      copies,
    };
    this.items.unshift(backup);
    return backup;
  }

  private destinations() {
    const { destinationFolder, destinationFolders } = this.settings;
    return (destinationFolders.length > 0 ? destinationFolders : [destinationFolder]).map((folder) => {
      const resolvedPath = folder || (this.installation.paths.backupPath ?? "");
      return { destinationFolder: folder, resolvedPath, available: !!resolvedPath && !this.unreachable.has(folder) };
    });
  }

  private settingsView(): BackupSettingsResponse {
    const resolvedDestinations = this.destinations().map(({ available, ...folder }) => ({
      ...folder,
      status: available ? "available" : "unavailable",
      summary: `${folder.resolvedPath || "The backup folder"} is ${available ? "ready for backups" : "not available"}.`,
      detail: available ? null : unreachableText,
    }));
    return {
      ...this.settings,
      lastSuccessfulBackupAt: this.items[0]?.createdAt ?? null,
      backupInProgress: this.inProgress,
      resolvedDestinationPath: resolvedDestinations[0]?.resolvedPath || null,
      resolvedDestinations,
    };
  }

  private list(): BackupListResponse {
    const { paths, hasSettingsFile } = this.installation;
    const status = hasSettingsFile ? "available" : "unavailable";
    const summary = hasSettingsFile ? "Included in every backup." : "Not there until the game server has run once.";
    const entries = [
      { key: "save", label: "World save", sourcePath: paths.savePath, status, summary },
      { key: "settings", label: "Game settings", sourcePath: paths.settingsPath, status, summary },
      { key: "logs", label: "Logs", sourcePath: paths.logPath, status, summary },
    ];
    return { coverage: { status, summary, entries }, items: this.items, backupInProgress: this.inProgress };
  }

  create(actor: Actor): BackupRecordSummary {
    if (this.inProgress) throw new ApiError(409, "backup_busy", "a backup is already running");
    if (!this.installation.hasSettingsFile) throw refusal("there is nothing to back up yet");
    const backup = this.add({ createdBy: actor?.username, sizeBytes: this.items[0]?.totalSizeBytes });
    if (this.settings.deleteBackups) this.items.splice(this.settings.maxBackups);
    this.hub.audit({ actor, action: "backup.created", summary: "Created a backup.", target: backup.name });
    return backup;
  }

  private delete(actor: Actor, id: string): void {
    const backup = this.items.find(({ backupId }) => backupId === id);
    if (!backup) throw new ApiError(404, "backup_not_found", "there is no such backup");
    this.items = this.items.filter((other) => other !== backup);
    this.hub.audit({ actor, action: "backup.deleted", summary: "Deleted a backup.", target: backup.name });
  }
}

function refusal(reason: string): ApiError {
  return new ApiError(400, "backup_operation_failed", reason);
}
