import { Directory, type User } from "./accounts/directory";
import { Sessions } from "./accounts/sessions";
import { Clock, type Pace } from "./core/clock";
import { EventStream } from "./core/event-stream";
import type { AuditEntry, Hub } from "./core/hub";
import { Listener } from "./core/listener";
import { Router } from "./core/router";
import { Traffic } from "./core/traffic";
import { Events } from "./events/events";

/** A TARN server in this process. Each feature's state is a public member that tests may read and arrange. */
export class StandIn implements Hub {
  private readonly lastIds = new Map<string, number>();
  readonly router: Router = new Router((authorization) => this.sessions.authenticate(authorization));
  readonly traffic = new Traffic(this.router);
  readonly stream = new EventStream(this.router, this.traffic);
  readonly clock = new Clock("manual");
  readonly listener: Listener;

  readonly directory = new Directory(this);
  readonly sessions = new Sessions(this, this.directory);
  readonly events = new Events(this);

  constructor(port: number, pace: Pace) {
    this.clock.pace = pace;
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
  get profile() {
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
    this.emit({ type: "audit.created", event: entry });
  }

  newId(kind: string): string {
    const number = (this.lastIds.get(kind) ?? 0) + 1;
    this.lastIds.set(kind, number);
    return `${kind}-${number}`;
  }

  async close(): Promise<void> {
    this.clock.pace = "manual";
    await this.listener.close();
  }

  private health() {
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

  private setupStatus() {
    const authState = this.sessions.needsOwner ? "owner_bootstrap_required" : "login_available";
    return { authState, message: null, readiness: { overall: "ready" } };
  }
}
