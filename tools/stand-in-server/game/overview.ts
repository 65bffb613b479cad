import type { Hub } from "../core/hub";
import type { Players } from "../players";
import type {
  CapabilitySnapshot,
  CapabilityState,
  DashboardSnapshot,
  ReadinessSnapshot,
  ServerSnapshotResponse,
  ServerStatusResponse,
} from "../records";
import type { Installation } from "./installation";
import { readinessAt } from "./readiness";
import type { Runtime } from "./runtime";
import type { Settings } from "./settings";

interface Sources {
  installation: Installation;
  settings: Settings;
  runtime: Runtime;
  players: Players;
}

function capability(name: string, available: boolean, reason: string): CapabilityState {
  return available
    ? { status: "available", summary: `${name} is available`, detail: null }
    : { status: "unavailable", summary: `${name} is unavailable`, detail: reason };
}

/** The snapshot and the quick status, derived from the other modules, and the live events that follow their changes. */
export class Overview {
  private readonly published = new Map<string, string>();

  constructor(
    private readonly hub: Hub,
    private readonly sources: Sources,
  ) {
    hub.router.add("GET /api/server/snapshot", "server.view", () => this.snapshot());
    hub.router.add("GET /api/server/status", "server.view", (): ServerStatusResponse => {
      const { serverName, serverDescription } = sources.settings.game.values;
      const dashboard = this.dashboard();
      return { version: "v0.6.9", serverName: String(serverName), description: String(serverDescription), dashboard };
    });
  }

  snapshot(): ServerSnapshotResponse {
    const { installation, settings, runtime } = this.sources;
    const { status, pid, startedAt, lastExitAt, lastExitCode, isActive } = runtime;
    const hasPendingChanges = settings.pending.length > 0;
    const requiresRestart = hasPendingChanges && isActive;
    const requiresStart = hasPendingChanges && !isActive;
    return {
      server: {
        managedServerId: "default",
        displayName: String(settings.game.values.serverName),
        installMode: installation.mode,
        platformTarget: "windows",
      },
      managedPaths: installation.paths,
      managedPathStatus: installation.pathStatus,
      ue4ss: installation.ue4ss,
      startupArgs: settings.startupDocument(),
      readiness: this.readiness(),
      capabilities: this.capabilities(),
      runtime: {
        status,
        pid,
        startedAt,
        lastExitAt,
        lastExitCode,
        pendingRestartRequired: requiresRestart,
        pendingStartOnlyChanges: requiresStart,
      },
      dashboard: this.dashboard(),
      pendingChanges: { hasPendingChanges, requiresRestart, requiresStart, items: settings.pending },
    };
  }

  publishChanges(): void {
    const { runtime, readiness, capabilities, pendingChanges, dashboard } = this.snapshot();
    const { stoppedBy } = this.sources.runtime;
    // These reach the client by event only: its snapshot record does not declare them.
    const supervision = {
      keepAliveEnabled: this.sources.settings.supervision.values.keepAlive,
      intentionalStopActive: stoppedBy !== null,
      intentionalStopBy: stoppedBy ?? undefined,
    };
    for (const event of [
      { type: "runtime.status_changed", runtime: { ...runtime, ...supervision } },
      { type: "server.readiness_changed", readiness },
      { type: "server.capabilities_changed", capabilities },
      { type: "server.pending_changes_changed", pendingChanges },
      { type: "players.updated", playersOnline: dashboard.playersOnline },
    ]) {
      const text = JSON.stringify(event);
      if (this.published.get(event.type) !== text) this.hub.emit(event);
      this.published.set(event.type, text);
    }
  }

  private dashboard(): DashboardSnapshot {
    const { runtime, settings, players } = this.sources;
    const { startedAt, fps, isUp } = runtime;
    return {
      uptimeSeconds: startedAt === null ? null : Math.floor((Date.now() - Date.parse(startedAt)) / 1000),
      playersOnline: players.online.length,
      maxPlayers: Math.round(Number(settings.game.values.serverPlayerMaxNum)),
      fps: isUp ? fps : null,
      frameTimeMs: isUp ? 1000 / fps : null,
    };
  }

  private readiness(): ReadinessSnapshot {
    const { installation, settings, runtime } = this.sources;
    if (!installation.isInstalled) return readinessAt("install");
    if (!installation.hasSettingsFile) return readinessAt("firstStart");
    if (!runtime.isActive) return readinessAt("start");
    return readinessAt(settings.pending.length > 0 ? "restart" : "none");
  }

  private capabilities(): CapabilitySnapshot {
    const { installation, settings, runtime } = this.sources;
    const { isInstalled, hasSettingsFile } = installation;
    const { restApiEnabled, rconEnabled } = settings.game.values;
    const install = "Install or adopt a game server first.";
    const start = "It needs a running game server that has it switched on.";
    return {
      processControl: capability("Process control", isInstalled, install),
      restApi: capability("The REST API", runtime.isUp && restApiEnabled === true, start),
      settingsFile: capability("The settings file", hasSettingsFile, install),
      managedLogs: capability("Log access", isInstalled, install),
      saveFiles: capability("Save file access", hasSettingsFile, install),
      backupAccess: capability("Backup access", isInstalled, install),
      rcon: capability("RCON", runtime.isUp && rconEnabled === true, start),
    };
  }
}
