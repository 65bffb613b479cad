import { permissionSet } from "../accounts/permissions";
import { days, hours, minutes, timestamp } from "../core/clock";
import type { AuditEntry } from "../core/hub";
import { addDemoEvents } from "../events/demo";
import { logLine } from "../logs";
import { moderationEntry } from "../players";
import type { StandIn } from "../stand-in";
import { chatter, regulars, staff, tasks } from "./demo-cast";
import { arrangeReady } from "./ready";

const uptime = 9 * hours + 41 * minutes;
const ago = (ms: number) => timestamp(-ms);

/** The same on every start, but for the times. What happens while it runs is in demo-life.ts. */
export function arrangeDemo(server: StandIn): void {
  arrangeReady(server);
  arrangeStaff(server);
  arrangeGame(server);
  arrangePlayers(server);
  arrangeLogs(server);
  arrangeBackups(server);
  addDemoEvents(server.events);
  const { timeZone: timezone } = Intl.DateTimeFormat().resolvedOptions();
  for (const task of tasks) server.schedules.add({ ...task, recurrence: { ...task.recurrence, timezone } });
  arrangeAuditTrail(server);
}

function arrangeStaff({ directory, owner, sessions }: StandIn): void {
  const founded = { createdAt: ago(94 * days), updatedAt: ago(94 * days) };
  Object.assign(owner, founded);
  Object.assign(directory.roleOf(owner), founded);
  for (const [index, { role, permissions, members }] of staff.entries()) {
    const dates = { createdAt: ago((80.3 - 17 * index) * days), updatedAt: ago((6.6 + 9 * index) * days) };
    const { id: roleId } = directory.addRole({ name: role, permissions: permissionSet(permissions), ...dates });
    for (const username of members) {
      const user = directory.addUser({ username, roleId, isEnabled: username !== "tomasz", ...dates });
      if (user.isEnabled) sessions.open(user);
    }
  }
}

function arrangeGame({ settings, installation, jobs, runtime }: StandIn): void {
  settings.game.change({
    serverName: "Driftwood Isle",
    serverDescription: "A relaxed co-op island. Be kind, and do not build on ore spots.",
    region: "EU",
    publicIp: "203.0.113.10",
    serverPlayerMaxNum: 24,
    expRate: 1.5,
    palCaptureRate: 1.2,
    palEggDefaultHatchingTime: 0.5,
    baseCampWorkerMaxNum: 20,
    bShowPlayerList: true,
  });
  settings.supervision.change({ keepAlive: true });
  settings.startup.change({ publicLobby: true, extraArguments: ["-useperfthreads", "-NoAsyncLoadingThread"] });
  installation.ue4ssAppliedAt = ago(12 * days);
  jobs.start("update");
  if (jobs.last) {
    const completedAt = ago(uptime + minutes);
    Object.assign(jobs.last, { startedAt: ago(uptime + 5 * minutes), updatedAt: completedAt, completedAt });
    for (const line of jobs.last.rawOutput ?? []) line.timestamp = completedAt;
  }
  runtime.launch();
  Object.assign(runtime, { startedAt: ago(uptime), lastExitAt: ago(uptime + 6 * minutes), lastExitCode: 0, fps: 58 });
}

function arrangePlayers({ players }: StandIn): void {
  for (const [index, [name, level, hoursAway]] of regulars.entries()) {
    players.add({
      name,
      level,
      isOnline: hoursAway === 0,
      isBanned: name === "xX_Raider_Xx",
      ping: 18 + ((index * 23.417) % 70),
      location: [-312_000 + index * 41_730, 187_400 - index * 29_115],
      firstSeenAt: ago(hoursAway * hours + level * 1.63 * days),
      lastSeenAt: ago(hoursAway * 1.04 * hours),
      priorNames: index % 3 === 0 ? [{ displayName: `Castaway${107 + index}`, observedAt: ago(level * days) }] : [],
    });
  }
  const platformId = "steam_76561190000990001";
  players.add({ name: platformId, platformId, hasHistory: false, isBanned: true });
}

function arrangeLogs({ logs, console }: StandIn): void {
  const lineOf = (index: number) => {
    const name = regulars[(index * 5) % 7]?.[0];
    if (index % 6 === 0) return "LogSave: World saved.";
    if (index % 23 === 0) return "LogPal: Warning: A base camp worker could not find a path to its task.";
    if (index % 7 === 0) return `LogNet: ${name} ${index % 2 ? "joined" : "left"} the server.`;
    return `LogChat: <${name}> ${chatter[(index * 4) % chatter.length]}`;
  };
  const history = (lines: number, from: number, to: number) =>
    Array.from({ length: lines }, (_, index) => logLine(lineOf(index), ago(from - ((from - to) * index) / lines))).join(
      "",
    );
  logs.files = [];
  logs.add({ name: "Pal.log", isActive: true, content: history(90, uptime, 0) });
  for (const daysBack of [0, 1, 2]) {
    const end = uptime + 6 * minutes + daysBack * days;
    const name = `Pal-backup-${ago(end).slice(0, 10)}.log`;
    logs.add({ name, content: history(620 - 130 * daysBack, end + days, end), modifiedAt: ago(end) });
  }
  console.print("owner", "> Save", ago(52 * minutes));
  console.print("rcon", "Complete Save", ago(52 * minutes));
  for (let index = 1; index < 12; index++) console.print("server", lineOf(index), ago((48 - 4 * index) * minutes));
}

function arrangeBackups({ backups }: StandIn): void {
  const [disk, share] = ["E:\\Backups\\Palworld", "\\\\nas\\backups\\palworld"];
  const settings = { enabled: true, destinationFolder: disk, destinationFolders: [disk, share], intervalMinutes: 360 };
  Object.assign(backups.settings, settings);
  for (let age = 5; age >= 0; age--) {
    if (age === 2) backups.unreachable.add(share);
    const createdAt = ago(age * 6 * hours + 83 * minutes);
    backups.add({ createdAt, createdBy: age === 3 ? "jonas" : "", sizeBytes: 187_400_000 - age * 2_730_000 });
    backups.unreachable.clear();
  }
}

function arrangeAuditTrail({ auditTrail, players, backups, owner }: StandIn): void {
  const [mira, jonas] = [{ username: "mira" }, { username: "jonas" }];
  const past: [age: number, AuditEntry][] = [
    [12 * days, { actor: owner, action: "server.ue4ss_started", summary: "UE4SS update started." }],
    [6.6 * days, { actor: owner, action: "user.updated", summary: "Updated the user tomasz.", detail: "Disabled." }],
    [2.2 * days, { actor: owner, action: "server.settings_saved", summary: "Saved the server settings." }],
    [uptime + 6 * minutes, { actor: jonas, action: "runtime.stopped", summary: "Stopped the game server." }],
    [uptime + 5 * minutes, { actor: owner, action: "server.update_started", summary: "Server update started." }],
    [uptime, { actor: jonas, action: "runtime.started", summary: "Started the game server." }],
    [52 * minutes, { actor: owner, action: "console.command", summary: "Queued a console command.", detail: "Save" }],
  ];
  for (const player of players.all.filter(({ isBanned, hasHistory }) => isBanned && hasHistory)) {
    past.push([5.4 * days, moderationEntry(mira, "kick", player, "Please stop taking from other guilds' chests.")]);
    past.push([5.2 * days, moderationEntry(mira, "ban", player, "Kept raiding bases after a warning.")]);
  }
  for (const { name, createdAt, createdBy } of backups.items) {
    const actor = createdBy ? { username: createdBy } : null;
    const entry = { actor, action: "backup.created", summary: "Created a backup.", target: name };
    past.push([Date.now() - Date.parse(createdAt), entry]);
  }
  for (let day = 0; day < 6; day++) {
    for (const [index, actor] of [owner, mira, jonas].entries()) {
      const entry = { actor, action: "auth.login", summary: `${actor.username} signed in.` };
      past.push([day * 1.07 * days + (1.3 + 4.4 * index) * hours, entry]);
    }
  }
  auditTrail.entries = [];
  for (const [age, entry] of past.toSorted(([left], [right]) => right - left)) auditTrail.add(entry, ago(age));
}
