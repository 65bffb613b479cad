import type { Hub } from "../core/hub";
import { ApiError } from "../core/router";
import type {
  AttachValidationResponse,
  ManagedPathStatus,
  ManagedServerSetupInput,
  ManagedUE4SSStatus,
} from "../records";
import { readinessAt } from "./readiness";

/** Every world has a game server here that TARN does not manage yet, ready to be adopted. */
export const adoptableRoot = "D:\\Games\\PalServer";

export const ue4ssRelease = { tag: "v3.0.1", asset: "UE4SS_v3.0.1.zip" };

function pathsUnder(root: string) {
  const under = (path: string) => (root ? `${root}\\${path}` : null);
  return {
    executablePath: under("PalServer.exe"),
    settingsPath: under("Pal\\Saved\\Config\\WindowsServer\\PalWorldSettings.ini"),
    savePath: under("Pal\\Saved\\SaveGames"),
    logPath: under("Pal\\Saved\\Logs\\Pal.log"),
    backupPath: under("Backups"),
  };
}

/** Where the game server is meant to be, and what is on the make-believe disk. */
export class Installation {
  mode = "install_new";
  root = "";
  steamCmdRoot = "";
  /** The folders that hold the game's files, the settings file that its first start writes, and SteamCMD. */
  readonly disk = { game: new Set([adoptableRoot]), settings: new Set([adoptableRoot]), steamCmd: new Set<string>() };
  ue4ssAppliedAt: string | null = null;

  constructor(hub: Hub) {
    hub.router.add<ManagedServerSetupInput>("POST /api/server/managed-setup", "config.edit", ({ user, body }) => {
      const root = body.managedPaths.installRoot.trim();
      if (!root) throw new ApiError(400, "invalid_managed_setup", "an install root is required");
      this.mode = body.installMode;
      this.root = root;
      this.steamCmdRoot = body.managedPaths.steamCmdRoot?.trim() ?? "";
      hub.audit({ actor: user, action: "server.setup_saved", summary: "Saved the install settings.", target: root });
      hub.publishChanges();
      return hub.snapshot();
    });
    hub.router.add<ManagedServerSetupInput>("POST /api/server/validate-existing", "config.edit", ({ body }) =>
      this.validate(body.managedPaths.installRoot.trim()),
    );
  }

  get isInstalled(): boolean {
    return this.disk.game.has(this.root);
  }

  get hasSettingsFile(): boolean {
    return this.disk.settings.has(this.root);
  }

  get paths() {
    return { installRoot: this.root, steamCmdRoot: this.steamCmdRoot || null, ...pathsUnder(this.root) };
  }

  get pathStatus(): ManagedPathStatus {
    const hasSteamCmd = this.disk.steamCmd.has(this.steamCmdRoot);
    return {
      installRootExists: this.isInstalled,
      steamCmdRootExists: hasSteamCmd,
      steamCmdExecutableExists: hasSteamCmd,
    };
  }

  get ue4ss(): ManagedUE4SSStatus {
    const applied = this.isInstalled && this.ue4ssAppliedAt !== null;
    const [installState, summary] = !this.isInstalled
      ? ["not_ready", "Install the server files before adding UE4SS."]
      : applied
        ? ["installed", "UE4SS is installed."]
        : ["not_installed", "UE4SS is not installed."];
    return {
      supportStatus: "supported",
      installState,
      summary,
      detail: null,
      targetRoot: this.isInstalled ? `${this.root}\\Pal\\Binaries\\Win64` : null,
      lastKnownActionRecommendation: null,
      managedByTarn: applied,
      managedSourceTag: applied ? ue4ssRelease.tag : null,
      managedAssetName: applied ? ue4ssRelease.asset : null,
      lastManagedAt: applied ? this.ue4ssAppliedAt : null,
    };
  }

  private validate(installRoot: string): AttachValidationResponse {
    if (!this.disk.game.has(installRoot)) {
      return {
        installRoot,
        validationStatus: "invalid",
        findings: [{ severity: "error", code: "executable_missing", message: "PalServer.exe was not found there." }],
        proposedChanges: [],
        readinessAfterAdoption: readinessAt("install"),
      };
    }
    const managed = installRoot === this.root;
    const found = { severity: "info", code: "executable_found", message: "PalServer.exe was found." };
    const restApiOff = { severity: "warn", code: "rest_api_disabled", message: "The game's REST API is switched off." };
    const repairs = [
      { area: "rest_api", summary: "Switch the REST API on.", before: "disabled", after: "enabled" },
      { area: "backup_path", summary: "Add a backup folder.", before: null, after: pathsUnder(installRoot).backupPath },
    ];
    return {
      installRoot,
      validationStatus: managed ? "valid" : "valid_with_repairs",
      findings: managed ? [found] : [found, restApiOff],
      proposedChanges: managed ? [] : repairs,
      readinessAfterAdoption: readinessAt("start"),
    };
  }
}
