import { spawn } from "node:child_process";
import { once } from "node:events";
import { expect, onTestFinished } from "vitest";
import { adoptableRoot, type StandInOptions, startStandIn } from "../../tools/stand-in-server";
import { nextRun } from "../../tools/stand-in-server/schedules/next-run";
import type { Headless } from "../support/headless";
import { test } from "./fixtures";

// The screens' tests and the demo stand on this server, so the real client must accept every answer that it gives.

async function start(options: StandInOptions) {
  const server = await startStandIn(options);
  onTestFinished(() => server.close());
  return server;
}

async function signedIn(options: StandInOptions) {
  const server = await start(options);
  return { server, session: [server.profile, server.accessToken()] as const };
}

const refusal = (call: Promise<unknown>, code: string) => expect(call).rejects.toThrow(`"code":"${code}"`);

const eventTypes = (client: Headless) =>
  client.payloads("tarn-server-event").map((event) => (event as { type: string }).type);

test("a fresh server is set up, installed and started", async ({ client }) => {
  const { commands } = client;
  const server = await start({ world: "fresh", pace: "manual" });
  const { profile, clock } = server;
  const owner = ["ada", "a long password"] as const;
  expect((await commands.get_setup_status(profile)).authState).toBe("owner_bootstrap_required");
  await refusal(commands.initialize_owner(profile, "guess", ...owner), "setup_token_invalid");
  await commands.initialize_owner(profile, server.sessions.setupToken, ...owner);
  await refusal(commands.initialize_owner(profile, server.sessions.setupToken, ...owner), "setup_complete");
  const session = [profile, (await commands.login_owner(profile, ...owner)).accessToken] as const;

  const { managedPaths } = await commands.get_server_snapshot(...session);
  const draft = (installRoot: string) => ({
    installMode: "install_new",
    managedPaths: { ...managedPaths, installRoot, steamCmdRoot: "D:\\SteamCMD" },
  });
  const check = await commands.validate_existing_server(...session, draft(adoptableRoot));
  expect(check.validationStatus).toBe("valid_with_repairs");
  const saved = await commands.save_managed_server_setup(...session, draft("D:\\Pal"));
  expect(saved.readiness.overall).toBe("needs_install");

  expect((await commands.run_managed_install(...session)).currentJob?.state).toBe("queued");
  await refusal(commands.run_managed_steamcmd(...session), "job_not_possible");
  clock.step();
  expect((await commands.get_install_status(...session)).currentJob?.phase).toBe("preparing");
  clock.settle();
  expect((await commands.get_server_snapshot(...session)).readiness.overall).toBe("needs_first_start");
  await refusal(commands.get_managed_settings(...session), "managed_settings_unavailable");

  expect((await commands.start_managed_runtime(...session)).runtime.status).toBe("starting");
  clock.settle();
  expect((await commands.get_server_snapshot(...session)).readiness.overall).toBe("ready");
  server.jobs.failure = { phase: "downloading", message: "No space left." };
  await commands.run_managed_update(...session);
  clock.settle();
  const { lastJob } = await commands.get_install_status(...session);
  expect(lastJob).toMatchObject({ state: "failed", phase: "downloading", errorMessage: "No space left." });
});

test("tokens expire, rotate, and carry only their role's permissions", async ({ client: { commands }, server }) => {
  const { profile } = server;
  const { username, password } = server.directory.addUserWith(["backups.view"]);
  const first = await commands.login_owner(profile, username, password);
  await commands.list_backups(profile, first.accessToken);
  await refusal(commands.create_backup(profile, first.accessToken), "authorization_failed");

  server.sessions.expireAccessTokens();
  await refusal(commands.list_backups(profile, first.accessToken), "session_invalid");
  const { accessToken } = (await commands.restore_owner_session(profile)) ?? first;
  const replay = { method: "POST", path: "/api/auth/refresh", body: { refreshToken: first.refreshToken } };
  expect(JSON.stringify(await commands.send_api_request(profile, "", replay))).toContain("refresh_rejected");

  await commands.change_owner_password(profile, accessToken, password, "another long password");
  await refusal(commands.login_owner(profile, username, password), "invalid_credentials");
  await commands.login_owner(profile, username, "another long password");
  await commands.logout_owner(profile);
});

test("accounts and roles are managed, and the last owner stays", async ({ client: { commands } }) => {
  const { server, session } = await signedIn({});
  const password = "a long password";
  const { role } = await commands.create_role(...session, { name: "Crew", permissions: { "logs.view": true } });
  await commands.update_role(...session, role.id, { name: "Deck crew", permissions: {} });
  const { user } = await commands.create_user(...session, { username: "ada", password, roleId: role.id });
  expect(user.roleName).toBe("Deck crew");
  const demotion = { username: "owner", roleId: role.id, isEnabled: true };
  await refusal(commands.update_user(...session, server.owner.id, demotion), "operator_last_owner_required");
  await refusal(commands.delete_role(...session, role.id), "role_in_use");
  await commands.delete_role(...session, role.id, "owner");
  expect((await commands.list_roles(...session)).items).toMatchObject([{ id: "owner", assignedUserCount: 2 }]);

  server.users.bootstrapOwner.required = true;
  expect((await commands.get_bootstrap_owner_status(...session)).resolved).toBe(false);
  await commands.recover_bootstrap_owner(...session, user.id);
  expect((await commands.resolve_bootstrap_owner(...session, server.owner.id)).bootstrapOwner?.username).toBe("owner");
  await commands.delete_user(...session, user.id);

  const { operator } = await commands.create_operator(...session, { username: "bo", password });
  await commands.update_operator(...session, operator.id, { username: "bo", isEnabled: false });
  expect((await commands.list_operators(...session)).items.map(({ isEnabled }) => isEnabled)).toEqual([true, false]);
  await commands.delete_operator(...session, operator.id);
  expect((await commands.list_users(...session)).items).toHaveLength(1);
  const renaming = { username: "captain", roleId: "owner", isEnabled: true };
  expect((await commands.update_user(...session, server.owner.id, renaming)).reauthRequired).toBe(true);
});

test("a save needs the current revision and waits for a restart", async ({ client: { commands } }) => {
  const { session } = await signedIn({ world: "running" });
  const { palworld, managedServer } = await commands.get_managed_settings(...session);
  const edit = {
    palworld: { baseRevision: palworld.revision, values: { serverName: "Renamed" } },
    managedServer: { baseRevision: managedServer.revision, values: managedServer.values },
  };
  await commands.save_managed_settings(...session, edit);
  await refusal(commands.save_managed_settings(...session, edit), "managed_settings_revision_conflict");
  const { revision: baseRevision } = await commands.get_managed_startup_args(...session);
  const values = { publicLobby: true, extraArguments: ["-useperfthreads"] };
  const { launchPreview } = await commands.save_managed_startup_args(...session, { baseRevision, values });
  expect(launchPreview).toEqual(["-publiclobby", "-port=8211", "-useperfthreads"]);
  expect((await commands.get_server_snapshot(...session)).runtime.pendingRestartRequired).toBe(true);
  expect((await commands.restart_managed_runtime(...session)).runtime.pendingRestartRequired).toBe(false);
  expect((await commands.get_server_status(...session)).serverName).toBe("Renamed");
});

test("cursors lead through logs, audit trail and player history without gap or repeat", async ({ client }) => {
  const { commands } = client;
  const { server, session } = await signedIn({ world: "demo" });
  const [, { logId = "", sizeBytes = 0 } = {}] = (await commands.list_managed_logs(...session)).items;
  let section = await commands.read_managed_log(...session, logId);
  let text = section.content;
  expect(section.truncated).toBe(true);
  while (section.truncated) {
    section = await commands.read_managed_log(...session, logId, section.nextCursor);
    text += section.content;
  }
  expect(Buffer.byteLength(text)).toBe(sizeBytes);

  const trail = [...server.auditTrail.entries];
  const first = await commands.list_audit_events(...session);
  await commands.save_world(...session);
  const second = await commands.list_audit_events(...session, first.nextCursor);
  expect([...first.items, ...second.items].map(({ id }) => id)).toEqual(trail.map(({ id }) => id));

  server.players.historyPageSize = 10;
  const { nextCursor } = await commands.list_player_history(...session);
  expect(await commands.list_player_history(...session, nextCursor)).toMatchObject({ items: { length: 3 } });
});

test("what is done to the demo world shows in its answers and in every kind of live event", async ({ client }) => {
  const { commands } = client;
  const { server, session } = await signedIn({ world: "demo" });
  await commands.start_event_stream(...session);
  await server.stream.connected();

  const [{ playerId = "" } = {}] = (await commands.list_live_players(...session)).items;
  await commands.kick_live_player(...session, playerId, "Idle");
  await commands.ban_player(...session, playerId, "Rude");
  await commands.unban_player(...session, playerId);
  expect((await commands.get_player_history_detail(...session, playerId)).player.lastKnownOnline).toBe(false);
  const { items: activity } = await commands.list_audit_events(...session, null, playerId);
  expect(activity.map(({ action }) => action)).toEqual(["player.unban", "player.ban", "player.kick"]);

  await commands.send_server_announcement(...session, "Hello");
  await commands.submit_console_command(...session, "Save");
  expect((await commands.get_console_state(...session)).recentLines.at(-1)?.text).toBe("Complete Save");

  await commands.save_backup_settings(...session, {
    ...(await commands.get_backup_settings(...session)),
    maxBackups: 3,
  });
  await commands.delete_backup(...session, (await commands.create_backup(...session)).backupId);
  expect((await commands.list_backups(...session)).items).toHaveLength(2);

  const task = await commands.create_scheduled_task(...session, { name: "Tidy", recurrence: { at: "05:00" } });
  expect((await commands.update_scheduled_task(...session, task.id, { enabled: false })).nextRunAt).toBeNull();
  expect((await commands.run_scheduled_task_now(...session, task.id)).lastRunResult).toBe("succeeded");
  await commands.delete_scheduled_task(...session, task.id);
  expect((await commands.list_scheduled_tasks(...session)).tasks).toHaveLength(4);

  await commands.run_managed_ue4ss(...session);
  server.settings.pending.push({ area: "settings", summary: "Changed elsewhere." });
  const stopped = await commands.stop_managed_runtime(...session, { warningSeconds: 60, message: "Bye" });
  expect(stopped).toMatchObject({ runtime: { status: "stopped" }, dashboard: { playersOnline: 0 } });

  const routed = [
    ...["audit.created", "console.output", "console.state_changed", "job.updated", "logs.tail_chunk"],
    ...["players.history_updated", "players.updated", "runtime.status_changed", "scheduler.task_changed"],
    ...["server.capabilities_changed", "server.pending_changes_changed", "server.readiness_changed"],
  ];
  await expect.poll(() => routed.filter((type) => !eventTypes(client).includes(type))).toEqual([]);
});

test.for([
  [{ type: "weekly", at: "03:30", daysOfWeek: [1], timezone: "Europe/Berlin" }, "2026-03-30T01:30:00.000Z"],
  [{ type: "monthly", dayOfMonth: 1 }, "2026-04-01T03:00:00.000Z"],
  [{ type: "cron", cronExpression: "*/20 9-17 * * *" }, "2026-03-25T12:20:00.000Z"],
] as const)("the next run of %j is %s", ([recurrence, expected]) => {
  const base = { at: "03:00", dayOfMonth: null, cronExpression: null, timezone: "UTC" };
  const daysOfWeek = "daysOfWeek" in recurrence ? [...recurrence.daysOfWeek] : [];
  expect(nextRun({ ...base, ...recurrence, daysOfWeek }, Date.parse("2026-03-25T12:00:00Z"))).toBe(expected);
});

test("the command line writes a trusted profile and prints a sign-in that works", async ({ client }) => {
  const { commands } = client;
  const entry = ["--import", "tsx", "tools/stand-in-server/main.ts"];
  const demo = spawn(process.execPath, [...entry, "--port", "0", "--profile-folder", client.dataFolder]);
  onTestFinished(() => void demo.kill());
  const [printed] = await once(demo.stdout, "data");
  const [, username = "", password = ""] = String(printed).match(/Username +(\S+)\s+Password +(\S+)/) ?? [];

  const [profile] = await commands.list_connection_profiles();
  if (!profile) return expect.unreachable("No profile was written.");
  expect(await commands.load_last_selected_profile_id()).toBe(profile.id);
  expect((await commands.probe_server(profile)).trustState).toBe("trusted");
  const { accessToken } = await commands.login_owner(profile, username, password);
  expect((await commands.get_server_status(profile, accessToken)).dashboard.playersOnline).toBeGreaterThan(0);
});
