import { expect, test } from "./fixtures";

test("settings are edited, refused and saved", async ({ app, server, host }) => {
  server.backups.settings.destinationFolder = "D:\\Old";
  await app.signIn("backups");
  await expect(app.field("Backup destination")).toHaveValue("D:\\Old");

  host.answerNextDialog("E:\\Backups");
  await app.button("Browse").click();
  await expect(app.field("Backup destination")).toHaveValue("E:\\Backups");
  expect(host.callsOf("plugin:dialog|open")).toEqual([
    { title: "Choose a backup destination", defaultPath: "D:\\Old", directory: true },
  ]);
  await app.field("Enable scheduled backups").check();
  await app.field("Retention count").clear();
  await app.button("Save backup settings").click();
  await app.expectErrorToast("The retention count must be at least 1");

  await app.field("Retention count").fill("4");
  await app.button("Save backup settings").click();
  await app.expectToast("Backup settings saved.");
  expect(server.backups.settings).toEqual({
    enabled: true,
    destinationFolder: "E:\\Backups",
    destinationFolders: ["E:\\Backups"],
    intervalMinutes: 60,
    deleteBackups: true,
    maxBackups: 4,
  });
});

test("a save keeps the destinations after the first, in their order", async ({ app, server }) => {
  server.backups.settings.destinationFolder = "D:\\Backups";
  server.backups.settings.destinationFolders = ["D:\\Backups", "\\\\nas\\games", "E:\\Spare"];
  await app.signIn("backups");
  await expect(app.field("Backup destination")).toHaveValue("D:\\Backups");
  await app.field("Backup destination").fill("D:\\Moved");
  await app.field("Retention count").fill("4");
  await app.button("Save backup settings").click();
  await app.expectToast("Backup settings saved.");
  expect(server.backups.settings).toMatchObject({
    destinationFolder: "D:\\Moved",
    destinationFolders: ["D:\\Moved", "\\\\nas\\games", "E:\\Spare"],
    maxBackups: 4,
  });
});

test("what is typed while a save runs stays unsaved", async ({ app, server }) => {
  await app.signIn("backups");
  await app.field("Retention count").fill("4");
  const save = server.traffic.override("PATCH /api/backups/settings", { hold: true, once: true });
  await app.button("Save backup settings").click();
  await save.reached;
  await app.field("Scheduled interval (minutes)").fill("30");
  save.release();
  await app.expectToast("Backup settings saved.");
  await expect(app.field("Scheduled interval (minutes)")).toHaveValue("30");
  await expect(app.field("Retention count")).toHaveValue("4");
  expect(server.backups.settings).toMatchObject({ maxBackups: 4, intervalMinutes: 60 });
});

test("a save over a value that another writer changed meanwhile asks first", async ({ app, server, host }) => {
  await app.signIn("backups");
  await expect(app.field("Retention count")).toHaveValue("10");
  await app.field("Retention count").fill("7");
  Object.assign(server.backups.settings, { maxBackups: 20, intervalMinutes: 30 });
  server.emit({ type: "server.readiness_changed", readiness: {} });
  await expect(app.field("Scheduled interval (minutes)")).toHaveValue("30");
  await expect(app.field("Retention count")).toHaveValue("7");

  host.answerNextDialog(false);
  await app.button("Save backup settings").click();
  await expect
    .poll(() => host.callsOf("plugin:dialog|message"))
    .toEqual([
      {
        message: "Retention count changed elsewhere after you began editing. Save your values over the newer ones?",
        buttons: "okCancel",
      },
    ]);
  expect(server.traffic.requestsTo("PATCH /api/backups/settings")).toEqual([]);
  host.answerNextDialog(true);
  await app.button("Save backup settings").click();
  await app.expectToast("Backup settings saved.");
  expect(server.backups.settings).toMatchObject({ maxBackups: 7, intervalMinutes: 30 });
});

test("a backup is created, opened, and deleted only once confirmed, and the unsaved settings stay", async ({
  app,
  page,
  server,
  host,
}) => {
  server.backups.settings.destinationFolders = ["D:\\Backups", "\\\\nas\\gone"];
  server.backups.unreachable.add("\\\\nas\\gone");
  await app.signIn("backups");
  await expect(page.getByText("No backups have been created yet.")).toBeVisible();
  const retention = app.field("Retention count");
  await retention.fill("3");
  await app.button("Create backup now").click();
  await app.expectToast("Backup created.");
  await expect(page.getByText("1 of 2 available")).toBeVisible();
  await app.expectWellFormed();

  await expect(app.button("Open archive").last()).toBeDisabled();
  await app.button("Open archive").first().click();
  await expect
    .poll(() => host.callsOf("open_local_path"))
    .toEqual([{ path: server.backups.items[0]?.primaryArtifactPath }]);

  host.answerNextDialog(false);
  await app.button("Delete backup").click();
  host.answerNextDialog(true);
  await app.button("Delete backup").click();
  await app.expectToast("Backup deleted.");
  expect(server.traffic.requestsTo("DELETE /api/backups/:id")).toHaveLength(1);
  await expect(page.getByText("No backups have been created yet.")).toBeVisible();
  await expect(retention).toHaveValue("3");
  expect(server.backups.settings.maxBackups).toBe(10);
});

test("a backup that is already running is reported, and then holds the button", async ({ app, server }) => {
  await app.signIn("backups");
  await expect(app.button("Save backup settings")).toBeEnabled();
  server.backups.inProgress = true;
  await app.button("Create backup now").click();
  await app.expectErrorToast("A backup is already running. Wait for it to finish, then try again.");
  await app.button("Refresh").click();
  await expect(app.button("Creating backup...")).toBeDisabled();
});

test("after a failed load the defaults cannot be saved, and the next visit tries again", async ({
  app,
  page,
  server,
}) => {
  server.backups.settings.maxBackups = 99;
  server.traffic.override("GET /api/backups", { status: 503, body: { code: "backups_unavailable" }, once: true });
  await app.signIn("backups");
  await expect(page.getByText("Backup history could not be loaded right now.")).toBeVisible();
  await expect(page.getByText("The backup settings could not be loaded.")).toBeVisible();
  await expect(app.button("Save backup settings")).toBeHidden();

  await app.goTo("profiles");
  await app.goTo("backups");
  await expect(app.field("Retention count")).toHaveValue("99");
  await expect(app.button("Save backup settings")).toBeEnabled();
});

test("a load that failed in an outage says so in place of the values, and runs again when the stream is back", async ({
  app,
  page,
  server,
}) => {
  Object.assign(server.backups.settings, { enabled: true, intervalMinutes: 30, maxBackups: 99 });
  server.backups.add();
  await app.signIn("profiles");
  const list = server.traffic.override("GET /api/backups", { hold: true });
  await app.goTo("backups");
  await list.reached;
  await expect(page.getByRole("status").filter({ hasText: "Loading backup settings..." })).toBeVisible();
  await expect(page.getByText("Loading backup coverage...")).toBeVisible();
  await expect(app.field("Retention count")).toBeHidden();

  server.listener.goAway();
  list.release();
  await expect(page.getByText("The backup settings could not be loaded.")).toBeVisible();
  await expect(app.banner).toContainText("Live updates reconnecting");
  for (const text of ["Last successful backup", "No backups have been created yet.", "Backup coverage will load"])
    await expect(page.getByText(text)).toBeHidden();
  await expect(app.button("Save backup settings")).toBeHidden();
  await app.saveScreenshots("backups-outage");

  server.listener.comeBack();
  await expect(app.field("Retention count")).toHaveValue("99");
  await expect(app.field("Scheduled interval (minutes)")).toHaveValue("30");
  await expect(app.field("Enable scheduled backups")).toBeChecked();
  await expect(page.locator(".backup-card")).toHaveCount(1);
  await expect(app.banner).toBeHidden();
});

test("a refresh keeps what is typed, and names what another writer changed under it", async ({ app, server }) => {
  await app.signIn("backups");
  await app.field("Retention count").fill("7");
  Object.assign(server.backups.settings, { maxBackups: 20, intervalMinutes: 30 });
  await app.button("Refresh").click();
  await app.expectToast("Backup page refreshed. Changed elsewhere meanwhile, and kept as you typed: Retention count.");
  await expect(app.field("Retention count")).toHaveValue("7");
  await expect(app.field("Scheduled interval (minutes)")).toHaveValue("30");
});

test("a typed value put back to another writer's newer one is saved without a question", async ({
  app,
  server,
  host,
}) => {
  await app.signIn("backups");
  await app.field("Retention count").fill("7");
  server.backups.settings.maxBackups = 20;
  await app.button("Refresh").click();
  await app.expectToast("Backup page refreshed. Changed elsewhere meanwhile, and kept as you typed: Retention count.");
  await app.field("Retention count").fill("20");
  await app.field("Scheduled interval (minutes)").fill("30");
  await app.button("Save backup settings").click();
  await app.expectToast("Backup settings saved.");
  expect(host.callsOf("plugin:dialog|message")).toEqual([]);
  expect(server.backups.settings).toMatchObject({ maxBackups: 20, intervalMinutes: 30 });
});

test("a refresh that met an expired session runs again once it is restored", async ({ app, server }) => {
  await app.signIn("backups");
  await expect(app.field("Retention count")).toHaveValue("10");
  server.backups.settings.maxBackups = 42;
  server.sessions.expireAccessTokens();
  await app.button("Refresh").click();
  await app.expectToast("Backup page refreshed.");
  await expect(app.field("Retention count")).toHaveValue("42");
});

test("a live event reloads quietly: it seeds an unseeded draft and keeps an edited one", async ({
  app,
  page,
  server,
  host,
}) => {
  server.backups.settings.maxBackups = 99;
  server.traffic.override("GET /api/backups", { status: 500, once: true });
  await app.signIn("backups");
  await expect(page.getByText("The TARN server could not complete that request right now.")).toBeVisible();
  const readinessChanged = { type: "server.readiness_changed", readiness: {} };
  server.emit(readinessChanged);
  await expect(app.field("Retention count")).toHaveValue("99");

  await app.field("Retention count").fill("7");
  const list = server.traffic.override("GET /api/backups", { hold: true });
  server.emit(readinessChanged);
  await list.reached;
  const { name } = server.backups.add();
  for (let count = 0; count < 50; count++) server.emit(readinessChanged);
  const runtime = { status: "stopped", keepAliveEnabled: true, intentionalStopActive: true };
  server.emit({ type: "runtime.status_changed", runtime });
  await expect(app.banner).toBeVisible();
  list.release();

  await expect(page.getByRole("heading", { name })).toBeVisible();
  await expect(app.field("Retention count")).toHaveValue("7");
  expect(host.callsOf("list_backups")).toHaveLength(4);
});

test("an account that may only look can open folders and nothing else", async ({ app, page, server }) => {
  server.backups.add();
  await app.signIn("backups", server.directory.addUserWith(["backups.view"]));
  await expect(page.locator(".app-shell-main").getByRole("button", { disabled: false })).toHaveText([
    "Refresh",
    "Open destination",
    "Open folder",
    "Open archive",
  ]);
  await expect(app.field("Backup destination")).toBeDisabled();
});

test("a long history draws the cards near the view, and scrolls to its end", async ({ app, page, server }) => {
  for (let number = 0; number < 400; number++)
    server.backups.add({ createdAt: new Date(Date.UTC(2026, 0, 1, 0, number)).toISOString() });
  await app.signIn("backups");
  const cards = page.locator("li.backup-card");
  await expect(cards.first()).toContainText(server.backups.items[0]?.name ?? "");
  // Each card holds some fifty elements: a history of thousands, drawn whole, would hold the window.
  expect(await page.locator("body *").count()).toBeLessThan(5_000);
  await app.expectWellFormed();

  const scrollToEnd = () => page.locator(".app-shell-main").evaluate((main) => main.scrollTo(0, main.scrollHeight));
  await expect.poll(() => scrollToEnd().then(() => cards.count()), { intervals: [50] }).toBe(400);
  await expect(cards.last()).toContainText(server.backups.items[399]?.name ?? "");
});

test("many destinations draw the notices near the view, and scroll to their last", async ({ app, page, server }) => {
  server.backups.settings.destinationFolders = Array.from({ length: 2_000 }, (_, number) => `D:\\Backups\\${number}`);
  await app.signIn("backups");
  await expect(page.getByText("D:\\Backups\\0 is ready for backups.")).toBeVisible();
  // A server may name any number of destinations.
  expect(await page.locator("body *").count()).toBeLessThan(5_000);
  const scrollToEnd = () => page.locator(".app-shell-main").evaluate((main) => main.scrollTo(0, main.scrollHeight));
  await expect
    .poll(() => scrollToEnd().then(() => page.getByText("D:\\Backups\\1999 is ready for backups.").count()), {
      intervals: [50],
    })
    .toBe(1);
});

test("a backup of many copies draws those near the view, and scrolls to its last", async ({ app, page, server }) => {
  const copy = (number: number) => ({
    ...{ copyId: `copy-${number}`, destinationFolder: `folder-${number}`, resolvedPath: `/backups/${number}` },
    ...{ artifactPath: `/backups/${number}/world.zip`, available: true, sizeBytes: 1, error: null },
  });
  Object.assign(server.backups.add({}), { copies: Array.from({ length: 400 }, (_, number) => copy(number)) });
  await app.signIn("backups");
  const copies = page.locator("li.backup-copy");
  await expect(copies.first()).toContainText("/backups/0/world.zip");
  // Each copy holds some twenty elements, and a server may name any number of them.
  expect(await page.locator("body *").count()).toBeLessThan(5_000);
  // Beneath the backup's own details, across the whole card: in one of its columns, a path stood a letter a line.
  const card = page.locator("li.backup-card").filter({ has: copies.first() });
  const [copyWidth, cardWidth] = await Promise.all(
    [copies.first(), card].map(async (box) => (await box.boundingBox())?.width),
  );
  expect(copyWidth).toBeGreaterThan((cardWidth ?? 0) * 0.9);

  const scrollToEnd = () => page.locator(".app-shell-main").evaluate((main) => main.scrollTo(0, main.scrollHeight));
  await expect.poll(() => scrollToEnd().then(() => copies.count()), { intervals: [50] }).toBe(400);
  await expect(copies.last()).toContainText("/backups/399/world.zip");
});
