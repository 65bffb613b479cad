import { timestamp, type Work } from "./core/clock";
import type { Hub } from "./core/hub";
import { ApiError, type Caller } from "./core/router";
import type { Runtime } from "./game/runtime";
import type { Players } from "./players";
import type { ConsoleCommandResponse, ConsoleJobSummary, ConsoleLine, ConsoleStateResponse } from "./records";

const keptLines = 200;

/** The shared queue of console commands. It knows ShowPlayers, Info, Save and Broadcast; any other command fails. */
export class GameConsole {
  /** The first is the current job, the others wait. */
  jobs: ConsoleJobSummary[] = [];
  lines: ConsoleLine[] = [];

  constructor(
    private readonly hub: Hub,
    private readonly runtime: Runtime,
    private readonly players: Players,
  ) {
    hub.router.add("GET /api/console/state", "console.view", () => this.state());
    hub.router.add<{ command: string }>("POST /api/console/command", "console.command", ({ user, body }) =>
      this.submit(user, body.command),
    );
  }

  print(source: string, text: string, at = timestamp()): void {
    const line = { id: this.hub.newId("line"), timestamp: at, source, text };
    this.lines = [...this.lines, line].slice(-keptLines);
    this.hub.emit({ type: "console.output", line });
  }

  private state(): ConsoleStateResponse {
    const [currentJob = null, ...queuedJobs] = this.jobs;
    return { currentJob, queuedJobs, recentLines: this.lines };
  }

  private submit(actor: Caller, command: string): ConsoleCommandResponse {
    if (!this.runtime.isUp) throw new ApiError(409, "rcon_unavailable", "RCON is not ready");
    const job = {
      jobId: this.hub.newId("command"),
      command,
      state: "queued",
      summary: command,
      submittedBy: actor.username,
      queuedAt: timestamp(),
      startedAt: null,
      updatedAt: timestamp(),
      completedAt: null,
      latestMessage: "Waiting for its turn.",
      errorMessage: null,
    };
    this.hub.audit({ actor, action: "console.command", summary: "Queued a console command.", detail: command });
    this.jobs.push(job);
    if (this.jobs.length === 1) this.hub.clock.run(this.drain());
    else this.publish();
    return { submitted: true, job };
  }

  private *drain(): Work {
    for (let job = this.jobs[0]; job; job = this.jobs[0]) {
      Object.assign(job, { state: "running", startedAt: timestamp(), latestMessage: "Sent to the game server." });
      this.print(job.submittedBy, `> ${job.command}`);
      yield this.publish();
      const output = this.runtime.isUp ? this.execute(job.command) : null;
      for (const text of output ?? [`The command failed: ${job.command}`]) this.print("rcon", text);
      Object.assign(job, { state: output ? "succeeded" : "failed", completedAt: timestamp() });
      this.jobs.shift();
    }
    this.publish();
  }

  private execute(command: string): string[] | null {
    const [name = "", ...words] = command.split(" ");
    switch (name.toLowerCase()) {
      case "showplayers":
        return ["name,playeruid,steamid", ...this.players.online.map((p) => `${p.name},${p.id},${p.platformId}`)];
      case "info":
        return [`Welcome to Pal Server ${this.hub.snapshot().server.displayName}`];
      case "save":
        this.runtime.saveWorld();
        return ["Complete Save"];
      case "broadcast":
        this.runtime.announce(words.join(" "));
        return [`Broadcasted: ${words.join(" ")}`];
      default:
        return null;
    }
  }

  private publish(): void {
    this.hub.emit({ type: "console.state_changed", state: this.state() });
  }
}
