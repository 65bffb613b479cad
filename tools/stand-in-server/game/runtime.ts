import { randomInt } from "node:crypto";
import { EventEmitter } from "node:events";
import { timestamp, type Work } from "../core/clock";
import type { Actor, Hub } from "../core/hub";
import { ApiError } from "../core/router";
import type { Logs } from "../logs";
import type { RuntimeStopRequest } from "../records";
import type { Installation } from "./installation";
import type { Settings } from "./settings";

const longestCountdown = 600;

/** The game server's process. Emits "exit" when it ends. */
export class Runtime extends EventEmitter<{ exit: [] }> {
  status = "stopped";
  pid: number | null = null;
  startedAt: string | null = null;
  lastExitAt: string | null = null;
  lastExitCode: number | null = null;
  /** Who stopped it on purpose, until it is started again. */
  stoppedBy: string | null = null;
  fps = 60;
  private transition: Work | undefined;

  constructor(
    private readonly hub: Hub,
    private readonly installation: Installation,
    private readonly settings: Settings,
    private readonly logs: Logs,
  ) {
    super();
    const { router } = hub;
    for (const action of ["start", "stop", "restart"] as const) {
      router.add<RuntimeStopRequest>(`POST /api/server/runtime/${action}`, `server.${action}`, ({ user, body }) => {
        this[action](user, body);
        return hub.snapshot();
      });
    }
    router.add("POST /api/server/save", "server.save", ({ user }) => {
      this.saveWorld();
      hub.audit({ actor: user, action: "server.world_saved", summary: "Saved the world." });
    });
    router.add<{ message: string }>("POST /api/server/announce", "chat.send", ({ user, body }) => {
      this.announce(body.message);
      hub.audit({ actor: user, action: "server.announced", summary: "Sent an announcement.", detail: body.message });
    });
  }

  get isActive(): boolean {
    return this.status !== "stopped" && this.status !== "error";
  }

  get isUp(): boolean {
    return this.status === "running" || this.status === "external";
  }

  requireUp(): void {
    if (!this.isUp) throw new ApiError(409, "runtime_not_running", "the game server is not running");
  }

  start(actor: Actor = null): void {
    if (!this.installation.isInstalled) throw new ApiError(409, "server_not_installed", "install the server first");
    if (this.isActive) throw new ApiError(409, "runtime_already_running", "the game server is already running");
    this.hub.audit({ actor, action: "runtime.started", summary: "Started the game server." });
    this.begin(this.starting());
  }

  stop(actor: Actor = null, request: RuntimeStopRequest = {}): void {
    if (!this.isActive) this.requireUp();
    const detail = request.message ?? undefined;
    if (detail) this.announce(detail);
    this.hub.audit({ actor, action: "runtime.stopped", summary: "Stopped the game server.", detail });
    this.stoppedBy = actor?.username ?? "system";
    this.begin(this.stopping(Math.min(request.warningSeconds ?? 0, longestCountdown)));
  }

  restart(actor: Actor = null): void {
    if (!this.isActive) this.requireUp();
    this.hub.audit({ actor, action: "runtime.restarted", summary: "Restarted the game server." });
    this.begin(this.restarting());
  }

  /** Running from this moment on, with no steps in between and no audit entry. */
  launch(): void {
    this.installation.disk.settings.add(this.installation.root);
    this.settings.pending = [];
    this.pid = randomInt(1000, 8000) * 4;
    this.startedAt = timestamp();
    this.stoppedBy = null;
    this.logs.write(`LogNet: Running Palworld dedicated server on :${this.settings.game.values.publicPort}`);
    this.enter("running");
  }

  saveWorld(): void {
    this.requireUp();
    this.logs.write("LogSave: World saved.");
  }

  announce(message: string): void {
    this.requireUp();
    this.logs.write(`LogChat: [Announcement] ${message}`);
  }

  /** The newest order wins: a forced stop cuts a countdown short. */
  private begin(transition: Work): void {
    this.transition?.return();
    this.transition = transition;
    this.hub.clock.run(transition);
  }

  private enter(status: string): void {
    this.status = status;
    this.hub.publishChanges();
  }

  private *starting(): Work {
    yield this.enter("starting");
    this.launch();
  }

  private *stopping(countdown: number): Work {
    yield this.enter("stopping");
    for (let second = 1; second < countdown; second++) yield;
    this.exit();
    this.enter("stopped");
  }

  private *restarting(): Work {
    yield this.enter("restarting");
    this.exit();
    this.launch();
  }

  private exit(): void {
    Object.assign(this, { pid: null, startedAt: null, lastExitAt: timestamp(), lastExitCode: 0 });
    this.emit("exit");
    this.logs.write("LogExit: Exiting.");
  }
}
