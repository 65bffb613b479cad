import type { Page } from "@playwright/test";
import { adoptableRoot, type StandIn } from "../../tools/stand-in-server";
import { expect, test } from "./fixtures";

test.use({ standIn: { pace: "manual" } });

const heading = (page: Page, name: string) => page.getByRole("heading", { name, exact: true });
const activeStep = (page: Page) => page.getByRole("list", { name: "Install steps" }).locator("[aria-current=step]");
const barWidth = async (page: Page) => (await page.locator(".install-progress-bar").boundingBox())?.width;

function stepTo(server: StandIn, phase: string) {
  while (server.jobs.current && server.jobs.current.phase !== phase) server.clock.step();
}

test.describe("with nothing installed", () => {
  test.use({ standIn: { world: "fresh", pace: "manual" } });

  test("an owner gets from an empty machine to a configured game server", async ({ app, page, host, server }) => {
    server.directory.addUser({ username: "owner" });
    await app.signIn("install");
    await expect(heading(page, "No install or SteamCMD job yet")).toBeVisible();
    await expect(app.button("Save settings to enable SteamCMD")).toBeDisabled();
    await expect(app.button("Open executable folder")).toBeDisabled();
    await app.expectWellFormed();

    await app.field("Install root").fill("E:\\Palworld");
    host.answerNextDialog("E:\\SteamCMD");
    await app.button("Browse SteamCMD root").click();
    await expect(app.field("SteamCMD root")).toHaveValue("E:\\SteamCMD");
    await app.button("Save settings").click();
    await app.expectToast("Install settings saved.");
    await expect(page.getByText("Saved, but the install root does not exist yet.")).toBeVisible();

    await app.button("Install server files").click();
    await app.expectToast("Server install started.");
    await expect(heading(page, "Install queued")).toBeVisible();
    expect(await barWidth(page)).toBe(0);
    await expect(app.button("Update server files")).toBeDisabled();

    stepTo(server, "downloading");
    await expect(activeStep(page)).toContainText("Download");
    await expect(page.getByRole("progressbar")).toHaveAttribute("aria-valuenow", "20");
    await page.getByText("Detailed output").click();
    await expect(page.getByRole("region", { name: "Job output" })).toContainText("Preparing the folders.");
    await app.expectWellFormed();

    server.clock.settle();
    await expect(heading(page, "Install completed")).toBeVisible();
    await expect(page.getByText("Saved and found on disk.")).toBeVisible();
    await app.button("Open executable folder").click();
    await expect.poll(() => host.callsOf("open_local_path")).toEqual([{ path: "E:\\Palworld" }]);

    await app.goTo("settings");
    await expect(page.getByText("after the first successful server start")).toBeVisible();
    await expect(app.button("Save server settings")).toBeDisabled();
    await expect(app.toast.getByRole("alert")).toHaveCount(0);
    await app.expectWellFormed();

    await app.goTo("install");
    server.clock.pace = 0;
    await app.button("Start server").click();
    await app.expectToast("Server started.");
    await expect(app.button("Stop")).toBeEnabled();

    await app.goTo("settings");
    await app.field("Server Name").fill("Juniper Valley");
    await app.button("Save server settings").click();
    await app.expectToast("Server settings saved.");
    expect(server.settings.game.values.serverName).toBe("Juniper Valley");

    await app.goTo("install");
    await expect(app.button("Restart server")).toBeEnabled();
  });
});

test("a failed job shows where and why it failed, and can be run again", async ({ app, page, server }) => {
  server.jobs.failure = { phase: "steamcmd", message: "The disk is full." };
  await app.signIn("install");
  await app.button("Update server files").click();
  await app.expectToast("Server update started.");
  server.clock.settle();

  await expect(heading(page, "Update failed")).toBeVisible();
  await expect(activeStep(page)).toContainText("SteamCMD");
  await expect(page.locator(".install-progress-error")).toHaveText("The disk is full.");
  await expect.poll(() => barWidth(page)).toBe(0);
  await app.expectWellFormed();

  server.traffic.override("POST /api/server/update", { status: 409, body: { code: "busy", message: "not now" } });
  await app.button("Update server files").click();
  await app.expectErrorToast("Not now");
});

test("each job button starts its own job", async ({ app, server }) => {
  await app.signIn("install");
  for (const [button, kind, toast] of [
    ["Install/update SteamCMD", "steamcmd", "SteamCMD bootstrap/update started."],
    ["Install/update UE4SS", "ue4ss", "Managed UE4SS install/update started."],
  ] as const) {
    await app.button(button).click();
    await app.expectToast(toast);
    expect(server.jobs.current?.kind).toBe(kind);
    server.clock.settle();
  }
  await expect(app.page.getByText("Managed by TARN (v3.0.1 / UE4SS_v3.0.1.zip), last applied")).toBeVisible();
});

test("without live events a job is followed to its end by polling, on any route", async ({ app, page, server }) => {
  server.jobs.start("ue4ss");
  await page.clock.install();
  await app.signIn("client-settings");
  server.emit = () => {};
  const polls = () => server.traffic.requestsTo("GET /api/server/install-status").length;
  const loads = () => server.traffic.requestsTo("GET /api/server/snapshot").length;
  const tickUntil = (count: () => number, wanted: number) =>
    expect.poll(() => page.clock.runFor(3000).then(count)).toBeGreaterThanOrEqual(wanted);

  server.traffic.override("GET /api/server/install-status", { status: 500, once: true });
  await tickUntil(polls, polls() + 2);
  await expect(app.toast.getByRole("alert")).toHaveCount(0);

  server.clock.settle();
  await tickUntil(loads, loads() + 1);
  await app.goTo("install");
  await expect(heading(page, "ue4ss completed")).toBeVisible();
  await expect(page.getByText("UE4SS is installed.")).toBeVisible();
});

test("a job's end that is found by a refresh reloads what the job changed", async ({ app, page, server }) => {
  server.jobs.start("ue4ss");
  await app.signIn("install");
  server.emit = () => {};
  // The poll must not find it first.
  const poll = server.traffic.override("GET /api/server/install-status", { hold: true, once: true });
  await poll.reached;

  server.clock.settle();
  await app.button("Refresh install progress").click();
  await app.expectToast("Install status refreshed.");
  await expect(page.getByText("UE4SS is installed.")).toBeVisible();
});

test("the event of a job's end reloads once, also when an answer told of it first", async ({ app, host, server }) => {
  server.jobs.start("update");
  server.clock.settle();
  await app.signIn("install");
  const loads = () => host.callsOf("get_server_snapshot").length;
  const before = loads();

  for (const job of [server.jobs.last, server.jobs.last]) server.emit({ type: "job.updated", job });
  server.jobs.start("steamcmd");
  await expect(heading(app.page, "SteamCMD queued")).toBeVisible();
  await host.settled();
  expect(loads()).toBe(before + 1);
});

test("the name of an output stream cannot restyle the page", async ({ app, page, server }) => {
  await app.signIn("install");
  const rawOutput = [{ id: "1", stream: "stdout modal-backdrop", text: "Connecting" }];
  server.emit({ type: "job.updated", job: { jobId: "1", state: "running", rawOutput } });
  await page.getByText("Detailed output").click();
  await expect(page.locator(".output-line")).toHaveCSS("position", "static");
});

test("live events, a job's end among them, do not disturb typing", async ({ app, page, server }) => {
  server.jobs.start("ue4ss");
  await app.signIn("settings");
  await page.getByRole("tab", { name: "Startup options" }).click();
  const options = app.field("Additional startup options (one per line)");
  await options.fill("-half-typ");

  await app.goTo("install");
  await app.field("SteamCMD root").fill("");
  await app.field("Install root").fill("");
  server.emit({ type: "job.updated", job: { state: "running", summary: {}, rawOutput: [null, { text: 7 }] } });
  server.emit({ type: "players.updated", playersOnline: 3 });
  // An emptied field gets its saved path back, unless the caret is in it.
  await expect(app.field("SteamCMD root")).toHaveValue("D:\\SteamCMD");
  await page.keyboard.type("F:\\Pa");

  server.clock.settle();
  await expect(page.getByText("UE4SS is installed.")).toBeVisible();
  await page.keyboard.type("lworld");
  await expect(app.field("Install root")).toHaveValue("F:\\Palworld");
  await app.goTo("settings");
  await expect(options).toHaveValue("-half-typ");

  // Nor does a refresh that the user asks for: what is typed stays until it is saved.
  await app.goTo("install");
  await app.button("Refresh server details").click();
  await app.expectToast("Server details refreshed.");
  await expect(app.field("Install root")).toHaveValue("F:\\Palworld");
  await app.goTo("settings");
  await expect(options).toHaveValue("-half-typ");
});

test("an existing installation is checked and adopted", async ({ app, page, host, server }) => {
  await app.signIn("install");
  await app.button("Install new").click();
  await app.expectToast("Install new is already selected.");
  await app.button("Adopt existing").click();
  await expect(page.getByText("The saved install mode is still Install new.")).toBeVisible();

  host.answerNextDialog(null);
  await app.button("Browse install root").click();
  await app.button("Check existing server").click();
  await app.expectToast("Existing server check complete: Ready.");
  expect(host.callsOf("plugin:dialog|open")).toEqual([
    { title: "Select install root", defaultPath: "D:\\Palworld\\Server", directory: true },
  ]);

  await app.field("Install root").fill(adoptableRoot);
  await app.button("Check existing server").click();
  const result = page.getByRole("region", { name: "Needs repair" });
  await expect(result).toBeInViewport();
  await expect(result).toContainText("rest_api_disabledWarning");
  await expect(result).toContainText("Backup PathAdd a backup folder.Current: n/a");
  await app.expectWellFormed();

  const saved = server.traffic.nextRequest("POST /api/server/managed-setup");
  await app.button("Save settings").click();
  expect(JSON.parse((await saved).body)).toMatchObject({
    installMode: "attach_existing",
    attachDraft: { installRoot: adoptableRoot },
  });
  await expect(page.getByText("Saved and found on disk.")).toBeVisible();
  await expect(result).toBeVisible();
});

test("an account that may only update is offered nothing else", async ({ app, page, server }) => {
  await app.signIn("install", server.directory.addUserWith(["server.view", "install.update"]));
  await expect(page.getByText("This account may not run installs or SteamCMD.")).toHaveCount(2);
  await expect(app.field("Install root")).toBeDisabled();
  const offered = page.getByRole("region", { name: "Server install" }).locator("button:enabled");
  await expect(offered.filter({ hasNotText: "Open folder" })).toHaveText([
    "Refresh server details",
    "Refresh install progress",
    "Install/update UE4SS",
    "Update server files",
  ]);
});
