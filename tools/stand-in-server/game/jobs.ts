import { timestamp, type Work } from "../core/clock";
import type { Actor, Hub } from "../core/hub";
import { type Access, ApiError } from "../core/router";
import type { InstallStatusResponse, JobSummary } from "../records";
import { type Installation, ue4ssRelease } from "./installation";

type Step = [phase: string, percent: number | null, message: string];

interface Plan {
  title: string;
  access: Access;
  steps: Step[];
  /** Why the job cannot start, if it cannot. */
  obstacle(installation: Installation): string | false;
  finish?(installation: Installation): void;
}

const prepare: Step = ["preparing", 5, "Preparing the folders."];
const steamCmd: Step = ["steamcmd", null, "Checking SteamCMD for updates."];
const validate: Step = ["validating", 95, "Verifying the files."];
const gameFiles: Step[] = [
  prepare,
  steamCmd,
  ["downloading", 20, "Downloading: 0.6 GB of 3.1 GB."],
  ["downloading", 45, "Downloading: 1.7 GB of 3.1 GB."],
  ["downloading", 70, "Downloading: 2.9 GB of 3.1 GB."],
  ["installing", 85, "Unpacking the server files."],
  validate,
];
const notInstalled = ({ isInstalled }: Installation) => !isInstalled && "install the server files first";

const plans: Record<string, Plan> = {
  install: {
    title: "Server install",
    access: "install.run",
    steps: gameFiles,
    obstacle: ({ root }) => !root && "save an install root first",
    finish: ({ disk, root, steamCmdRoot }) => {
      disk.game.add(root);
      if (steamCmdRoot) disk.steamCmd.add(steamCmdRoot);
    },
  },
  update: { title: "Server update", access: "install.update", steps: gameFiles, obstacle: notInstalled },
  steamcmd: {
    title: "SteamCMD update",
    access: "install.run",
    steps: [prepare, steamCmd, validate],
    obstacle: ({ steamCmdRoot }) => !steamCmdRoot && "save a SteamCMD root first",
    finish: ({ disk, steamCmdRoot }) => disk.steamCmd.add(steamCmdRoot),
  },
  ue4ss: {
    title: "UE4SS update",
    access: ["install.run", "install.update"],
    steps: [prepare, ["downloading", 40, `Downloading ${ue4ssRelease.asset}.`], validate],
    obstacle: notInstalled,
    finish: (installation) => {
      installation.ue4ssAppliedAt = timestamp();
    },
  },
};

/** The provisioning jobs, one at a time. */
export class Jobs {
  current: JobSummary | null = null;
  last: JobSummary | null = null;
  /** When set, the job that reaches this phase fails there. */
  failure: { phase: string; message: string } | null = null;

  constructor(
    private readonly hub: Hub,
    private readonly installation: Installation,
  ) {
    const status = (): InstallStatusResponse => ({ currentJob: this.current, lastJob: this.last });
    hub.router.add("GET /api/server/install-status", "server.view", status);
    for (const [kind, { access }] of Object.entries(plans)) {
      hub.router.add(`POST /api/server/${kind}`, access, ({ user }) => {
        this.start(kind, user);
        return status();
      });
    }
  }

  start(kind: string, actor: Actor = null): void {
    const plan = plans[kind];
    if (!plan) throw new Error(`There is no job of the kind ${kind}.`);
    const obstacle = this.current ? "another job is already running" : plan.obstacle(this.installation);
    if (obstacle) throw new ApiError(409, "job_not_possible", obstacle);
    this.hub.audit({ actor, action: `server.${kind}_started`, summary: `${plan.title} started.` });
    this.hub.clock.run(this.run(kind, plan));
  }

  private *run(kind: string, { title, steps, finish }: Plan): Work {
    const job = queuedJob(this.hub.newId("job"), kind, title);
    this.current = job;
    yield this.report(job, "Waiting to start.", {});
    job.startedAt = timestamp();
    for (const [phase, progressPercent, message] of steps) {
      yield this.report(job, message, { state: "running", phase, progressPercent });
      if (phase === this.failure?.phase) {
        return this.end(job, this.failure.message, { state: "failed", errorMessage: this.failure.message });
      }
    }
    finish?.(this.installation);
    this.end(job, `${title} finished.`, { state: "succeeded", phase: "completed", progressPercent: 100 });
  }

  private end(job: JobSummary, message: string, outcome: Partial<JobSummary>): void {
    this.current = null;
    this.last = job;
    this.report(job, message, { ...outcome, completedAt: timestamp() });
    this.hub.publishChanges();
  }

  private report(job: JobSummary, text: string, change: Partial<JobSummary>): void {
    Object.assign(job, change, { latestMessage: text, updatedAt: timestamp() });
    const stream = job.state === "failed" ? "stderr" : "stdout";
    job.rawOutput?.push({ id: this.hub.newId("output"), timestamp: job.updatedAt, stream, text });
    this.hub.emit({ type: "job.updated", job });
  }
}

function queuedJob(jobId: string, kind: string, summary: string): JobSummary {
  return {
    jobId,
    kind,
    state: "queued",
    phase: "queued",
    startedAt: null,
    updatedAt: null,
    completedAt: null,
    progressPercent: null,
    summary,
    latestMessage: null,
    rawOutput: [],
    errorMessage: null,
    managedUe4ssApplied: null,
    managedUe4ssTag: null,
    managedUe4ssAsset: null,
    managedUe4ssSource: null,
  };
}
