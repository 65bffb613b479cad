import { Directory, type User } from "./accounts/directory";
import { Roles } from "./accounts/roles";
import { Sessions } from "./accounts/sessions";
import { Users } from "./accounts/users";
import { AuditTrail } from "./audit-trail";
import { Backups } from "./backups";
import { GameConsole } from "./console";
import { Clock } from "./core/clock";
import { EventStream } from "./core/event-stream";
import type { AuditEntry, Hub } from "./core/hub";
import { Listener } from "./core/listener";
import { Router } from "./core/router";
import { Traffic } from "./core/traffic";
import { Events } from "./events/events";
import { Installation } from "./game/installation";
import { Jobs } from "./game/jobs";
import { Overview } from "./game/overview";
import { Runtime } from "./game/runtime";
import { Settings } from "./game/settings";
import { Logs } from "./logs";
import { Players } from "./players";
import type { ConnectionProfile, HealthResponse, ServerSnapshotResponse, SetupStatusResponse } from "./records";
import { Schedules } from "./schedules/schedules";

/** A TARN server in this process. Each feature's state is a public member that tests may read and arrange. */
export class StandIn implements Hub {
  private readonly lastIds = new Map<string, number>();
  readonly router: Router = new Router((authorization) => this.sessions.authenticate(authorization));
  readonly traffic = new Traffic(this.router);
  readonly stream = new EventStream(this.router, this.traffic);
  readonly clock = new Clock();
  readonly listener: Listener;

  readonly directory = new Directory(this);
  readonly sessions = new Sessions(this, this.directory);
  readonly events = new Events(this);
  readonly users = new Users(this, this.directory, this.sessions);
  readonly roles = new Roles(this, this.directory);
  readonly auditTrail = new AuditTrail(this);
  readonly installation = new Installation(this);
  readonly jobs = new Jobs(this, this.installation);
  readonly settings = new Settings(this, this.installation);
  readonly logs = new Logs(this, this.installation);
  readonly runtime = new Runtime(this, this.installation, this.settings, this.logs);
  readonly players = new Players(this, this.runtime, this.logs);
  readonly console = new GameConsole(this, this.runtime, this.players);
  readonly backups = new Backups(this, this.installation);
  readonly schedules = new Schedules(this);
  private readonly overview: Overview = new Overview(this, this);

  constructor(port: number) {
    this.listener = new Listener(port, {
      request: (request, response) => this.traffic.serve(request, response).catch(() => response.destroy()),
      upgrade: (request, socket, head) => this.stream.upgrade(request, socket, head).catch(() => socket.destroy()),
    });
    this.router.add("GET /api/health", "public", () => this.health());
    this.router.add("GET /api/setup/status", "public", () => this.setupStatus());
  }

  get baseUrl(): string {
    return `https://127.0.0.1:${this.listener.port}`;
  }

  get fingerprint(): string {
    return this.listener.fingerprint;
  }

  /** A connection profile that pins the present certificate. */
  get profile(): ConnectionProfile {
    return { id: "stand-in", label: "Stand-in server", baseUrl: this.baseUrl, pinnedServerIdentity: this.fingerprint };
  }

  /** The first account, with its password. */
  get owner(): User {
    const [owner] = this.directory.users;
    if (!owner) throw new Error("This world has no owner yet.");
    return owner;
  }

  /** A valid access token, without a request. */
  accessToken(user = this.owner): string {
    return this.sessions.open(user).accessToken;
  }

  emit(event: unknown): void {
    this.stream.emit(event);
  }

  audit(entry: AuditEntry): void {
    this.auditTrail.add(entry);
  }

  snapshot(): ServerSnapshotResponse {
    return this.overview.snapshot();
  }

  publishChanges(): void {
    this.overview.publishChanges();
  }

  newId(kind: string): string {
    const number = (this.lastIds.get(kind) ?? 0) + 1;
    this.lastIds.set(kind, number);
    return `${kind}-${number}`;
  }

  /** As a restart of the server: every session, ticket and live socket is gone, and every other state stays. */
  restart(): void {
    this.sessions.revoke();
    this.stream.breakAll();
  }

  async close(): Promise<void> {
    this.clock.pace = "manual";
    await this.listener.close();
  }

  private health(): HealthResponse {
    return {
      name: "TARN Server",
      version: "1.0.0",
      transport: "https",
      serverId: "stand-in",
      certificateFingerprint: this.fingerprint,
      listenAddress: `127.0.0.1:${this.listener.port}`,
      configRoot: "C:\\ProgramData\\TARN",
    };
  }

  private setupStatus(): SetupStatusResponse {
    const authState = this.sessions.needsOwner ? "owner_bootstrap_required" : "login_available";
    return { authState, message: null, readiness: this.snapshot().readiness };
  }
}
