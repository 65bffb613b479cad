import type { Page } from "@playwright/test";
import type { StandIn } from "../../tools/stand-in-server";
import { expect, test } from "./fixtures";

const tab = (page: Page, name: string) => page.getByRole("tab", { name, exact: true });
const saves = (server: StandIn) =>
  server.traffic.requestsTo("POST /api/server/settings").map(({ body }) => JSON.parse(body));

test("changing one setting changes exactly that one among the values sent", async ({ app, page, server }) => {
  const { game } = server.settings;
  game.change({ expRate: 1.23456789, deathPenalty: "Custom" });
  const before = game.values;
  const { publicPort: _missing, ...rest } = before;
  game.values = { ...rest, serverPlayerMaxNum: "many", settingOfANewerGame: 1 };
  await app.signIn("settings");
  await app.field("Server Name").fill("Juniper Valley");

  // Passing through a field, as far as the sixth decimal that it shows, must not change it.
  const groups = page.getByRole("tablist", { name: "Server setting groups" }).getByRole("tab");
  await expect(groups).toHaveCount(6);
  for (const group of await groups.all()) {
    await group.click();
    await page.locator(".settings-group-card input").evaluateAll((inputs) => {
      for (const input of inputs) input.focus();
    });
  }

  const baseRevision = game.revision;
  await app.button("Save server settings").click();
  await app.expectToast("Server settings saved.");
  expect(saves(server)).toEqual([
    {
      palworld: { baseRevision, values: { ...before, serverName: "Juniper Valley" } },
      managedServer: { baseRevision: "rev-1", values: { keepAlive: false, gracefulShutdownWaitSeconds: 30 } },
    },
  ]);
});

test("a save after another writer's goes onto their revision, and asks first where both changed one value", async ({
  app,
  host,
  server,
}) => {
  const { game, supervision } = server.settings;
  await app.signIn("server-settings");
  await app.field("Keep alive").check();
  await app.goTo("settings");
  const name = app.field("Server Name");
  await name.fill("Mine");
  game.change({ serverDescription: "Theirs" });
  supervision.change({ gracefulShutdownWaitSeconds: 90 });
  const newer = { palworld: game.revision, managedServer: supervision.revision };
  await app.button("Save server settings").click();
  await app.expectToast("Server settings saved.");
  expect(saves(server)).toHaveLength(2);
  expect(saves(server)[1]).toMatchObject({
    palworld: { baseRevision: newer.palworld, values: { serverName: "Mine", serverDescription: "Theirs" } },
    managedServer: { baseRevision: newer.managedServer, values: { keepAlive: true, gracefulShutdownWaitSeconds: 90 } },
  });
  expect(game.values).toMatchObject({ serverName: "Mine", serverDescription: "Theirs" });
  expect(supervision.values).toEqual({ keepAlive: true, gracefulShutdownWaitSeconds: 90 });
  await expect(app.field("Server Description")).toHaveValue("Theirs");
  expect(host.callsOf("plugin:dialog|message")).toEqual([]);

  // Where both changed one value, a no keeps the edits on the newer revision and sends nothing more.
  await app.dismissToast();
  await name.fill("Mine again");
  game.change({ serverName: "Theirs" });
  host.answerNextDialog(false);
  await app.button("Save server settings").click();
  await app.expectToast(
    "Server settings reloaded. Your unsaved change is kept; save to apply it. Changed elsewhere meanwhile, and kept as you typed: Server Name.",
  );
  expect(host.callsOf("plugin:dialog|message")).toEqual([
    {
      message: "Server Name changed elsewhere after you began editing. Save your values over the newer ones?",
      buttons: "okCancel",
    },
  ]);
  expect(saves(server)).toHaveLength(3);
  expect(game.values.serverName).toBe("Theirs");
  await expect(name).toHaveValue("Mine again");
  // The conflict stands, so the next save asks again; a yes sends the edits over the newer revision.
  const theirs = game.revision;
  host.answerNextDialog(true);
  await app.button("Save server settings").click();
  await app.expectToast("Server settings saved.");
  expect(saves(server)).toHaveLength(4);
  expect(saves(server)[3]).toMatchObject({
    palworld: { baseRevision: theirs, values: { serverName: "Mine again" } },
  });
  expect(game.values).toMatchObject({ serverName: "Mine again", serverDescription: "Theirs" });

  // Without a conflict, a reload over unsaved edits is a request to discard them, and asks first.
  await name.fill("Unsaved");
  host.answerNextDialog(true);
  await app.button("Reload settings").click();
  await expect(name).toHaveValue("Mine again");
  expect(host.callsOf("plugin:dialog|message")).toHaveLength(3);
});

test("what is typed while a load runs stays when its answer comes in", async ({ app, page, server }) => {
  await app.signIn("settings");
  const loads = [
    ["Server settings", "GET /api/server/settings", "Reload settings", "Server Name"],
    [
      "Startup options",
      "GET /api/server/startup-args",
      "Load startup options",
      "Additional startup options (one per line)",
    ],
  ] as const;
  for (const [name, request, button, label] of loads) {
    await tab(page, name).click();
    const answer = server.traffic.override(request, { hold: true, once: true });
    await app.button(button).click();
    await answer.reached;
    const field = app.field(label);
    await field.fill("typed meanwhile");
    answer.release();
    await app.expectToast(/reloaded. Your unsaved change is kept; save to apply it./);
    await expect(field).toHaveValue("typed meanwhile");
  }
});

test("what is typed while a save runs stays unsaved when its answer comes in", async ({ app, page, server }) => {
  await app.signIn("settings");
  await app.field("Server Name").fill("Saved name");
  const settingsSave = server.traffic.override("POST /api/server/settings", { hold: true, once: true });
  await app.button("Save server settings").click();
  await settingsSave.reached;
  await app.field("Server Description").fill("typed meanwhile");
  settingsSave.release();
  await app.expectToast("Server settings saved.");
  await expect(app.field("Server Name")).toHaveValue("Saved name");
  await expect(app.field("Server Description")).toHaveValue("typed meanwhile");
  expect(server.settings.game.values).toMatchObject({ serverName: "Saved name" });
  expect(server.settings.game.values.serverDescription).not.toBe("typed meanwhile");

  await tab(page, "Startup options").click();
  const options = app.field("Additional startup options (one per line)");
  await options.fill("-saved");
  const startupSave = server.traffic.override("POST /api/server/startup-args", { hold: true, once: true });
  await app.button("Save startup options").click();
  await startupSave.reached;
  await app.field("Enable public lobby launch mode").check();
  startupSave.release();
  await app.expectToast("Startup options saved.");
  await expect(options).toHaveValue("-saved");
  await expect(app.field("Enable public lobby launch mode")).toBeChecked();
});

test("the checks before a save send nothing, and both pages save both sections", async ({ app, page, server }) => {
  await app.signIn("settings");
  await app.field("Admin Password").fill("  ");
  await tab(page, "Networking").click();
  await expect(page.getByRole("alert")).toContainText("REST API needs an admin password");
  await app.expectWellFormed();
  await app.button("Save server settings").click();
  await app.expectErrorToast("Admin password is required in Basics > Access");
  await expect(app.field("Admin Password")).toHaveAttribute("type", "password");
  await app.field("Admin Password").fill("new password");

  await app.goTo("server-settings");
  await app.field("Keep alive").check();
  await app.field("Graceful shutdown wait").fill("3601");
  await app.button("Save TARN server settings").click();
  await app.expectErrorToast("Graceful shutdown wait must be between 0 and 3600 seconds.");
  await app.expectWellFormed();

  await app.field("Decrease Graceful shutdown wait").click();
  server.sessions.expireAccessTokens();
  expect(saves(server)).toEqual([]);
  await app.button("Save TARN server settings").click();
  await app.expectToast("Server settings saved.");
  expect(server.settings.supervision.values).toEqual({ keepAlive: true, gracefulShutdownWaitSeconds: 3600 });
  expect(server.settings.game.values.adminPassword).toBe("new password");
});

test("the stepper, the select and the help work by keyboard", async ({ app, page, server }) => {
  await app.signIn("settings");
  await tab(page, "Basics").press("ArrowUp");
  await tab(page, "Advanced").press("ArrowUp");

  const rate = app.field("Pal Damage Rate Attack");
  await rate.press("ArrowUp");
  await expect(rate).toHaveValue("1.000001");
  await rate.fill("2.");
  server.runtime.launch();
  server.publishChanges();
  await rate.press("5");
  await expect(rate).toHaveValue("2.5");
  await rate.fill("-");
  await rate.press("Shift+Tab");
  await expect(rate).toHaveValue("2.500000");
  await expect(app.button("About Pal Damage Rate Attack")).toHaveAccessibleDescription(/damage that Pals deal/);
  await expect(page.getByRole("tooltip")).toBeInViewport({ ratio: 1 });

  const penalty = page.getByRole("combobox", { name: "Death Penalty" });
  await penalty.press("ArrowDown");
  await expect(page.getByRole("option", { selected: true })).toHaveText("ItemsCurrent");
  await app.expectWellFormed();
  for (const key of ["End", "Escape"]) await penalty.press(key);
  await expect(penalty).toHaveText("Items");
  for (const key of ["Space", "ArrowDown", "Space"]) await penalty.press(key);
  await expect(penalty).toHaveText("Items & equipment");
  await expect(page.getByRole("listbox")).toBeHidden();
  for (const key of ["n", "Enter"]) await penalty.press(key);
  await expect(penalty).toHaveText("None");
  for (const key of ["Enter", "Tab"]) await page.keyboard.press(key);
  await expect(page.getByRole("listbox")).toBeHidden();
  await app.choose("Death Penalty", "Items, equipment, and pals");

  await app.button("About Enable PvP").click();
  await app.field("Hardcore").press("Space");
  await app.button("Save server settings").click();
  await app.expectToast("Server settings saved.");
  expect(server.settings.game.values).toMatchObject({
    palDamageRateAttack: 2.5,
    deathPenalty: "All",
    bIsPvP: false,
    bHardcore: true,
  });
});

test("startup options are previewed as they are typed, and saved by revision", async ({ app, page, server }) => {
  await app.signIn("settings");
  await tab(page, "Startup options").click();
  const options = app.field("Additional startup options (one per line)");
  await app.field("Enable public lobby launch mode").check();
  await options.fill(" -useperfthreads \n\nworkers");
  const preview = page.getByRole("region", { name: "Launch preview" }).locator("pre");
  await expect(preview).toHaveText("-publiclobby -port=8211 -useperfthreads workers");
  await app.expectWellFormed();
  await app.button("Save startup options").click();
  await app.expectErrorToast("The option workers must begin with a hyphen");

  await options.fill(" -useperfthreads \n\n-workers");
  await app.button("Save startup options").click();
  await app.expectToast("Startup options saved.");
  expect(server.settings.startup.values).toEqual({
    publicLobby: true,
    extraArguments: ["-useperfthreads", "-workers"],
  });
});

test("a save of the startup options after another writer's goes onto their revision", async ({
  app,
  host,
  page,
  server,
}) => {
  const { startup } = server.settings;
  startup.change({ publicLobby: true });
  await app.signIn("settings");
  await tab(page, "Startup options").click();
  await app.button("Load startup options").click();
  const lobby = app.field("Enable public lobby launch mode");
  await expect(lobby).toBeChecked();
  const options = app.field("Additional startup options (one per line)");
  await options.fill("-mine");
  startup.change({ publicLobby: false });
  const sent = () => server.traffic.requestsTo("POST /api/server/startup-args").map(({ body }) => JSON.parse(body));
  const newer = startup.revision;
  await app.button("Save startup options").click();
  await app.expectToast("Startup options saved.");
  expect(sent()).toHaveLength(2);
  expect(sent()[1]).toEqual({ baseRevision: newer, values: { publicLobby: false, extraArguments: ["-mine"] } });
  expect(startup.values).toEqual({ publicLobby: false, extraArguments: ["-mine"] });
  await expect(lobby).not.toBeChecked();

  // Where both changed the options, the user is asked first: a no keeps them, a yes saves them.
  await app.dismissToast();
  await options.fill("-mine\n-again");
  startup.change({ extraArguments: ["-theirs"] });
  host.answerNextDialog(false);
  await app.button("Save startup options").click();
  await app.expectToast(
    "Startup options reloaded. Your unsaved change is kept; save to apply it. Changed elsewhere meanwhile, and kept as you typed: Additional startup options.",
  );
  expect(startup.values.extraArguments).toEqual(["-theirs"]);
  await expect(options).toHaveValue("-mine\n-again");
  host.answerNextDialog(true);
  await app.button("Save startup options").click();
  await app.expectToast("Startup options saved.");
  expect(startup.values).toEqual({ publicLobby: false, extraArguments: ["-mine", "-again"] });
  expect(host.callsOf("plugin:dialog|message")).toHaveLength(2);

  // Without a conflict, a load over unsaved edits is a request to discard them, and asks first.
  await options.fill("-unsaved");
  host.answerNextDialog(false);
  await app.button("Load startup options").click();
  await expect.poll(() => host.callsOf("plugin:dialog|message")).toHaveLength(3);
  await expect(options).toHaveValue("-unsaved");
  host.answerNextDialog(true);
  await app.button("Load startup options").click();
  await app.expectToast("Startup options loaded.");
  await expect(options).toHaveValue("-mine\n-again");
});

test.describe("the automatic load", () => {
  test("is not repeated after a failure, but can be asked for", async ({ app, page, server }) => {
    server.traffic.override("GET /api/server/settings", { status: 500, once: true });
    await app.signIn("server-settings");
    await app.expectErrorToast("could not complete that request");
    await app.goTo("settings");
    await expect(page.getByRole("tabpanel")).toContainText("could not complete that request");

    await app.button("Reload settings").click();
    await app.expectToast("Server settings loaded.");
    expect(server.traffic.requestsTo("GET /api/server/settings")).toHaveLength(2);
  });

  test("runs again when the server is back from an outage that it failed in", async ({ app, page, server }) => {
    await app.signIn("install");
    server.listener.goAway();
    await expect(app.banner).toContainText("Live updates reconnecting");
    await app.goTo("settings");
    await expect(page.getByRole("tabpanel")).toContainText("error sending request");

    server.listener.comeBack();
    await expect(app.banner).toBeHidden();
    await expect(app.field("Server Name")).toHaveValue("Default Palworld Server");
  });

  test("is silent about settings that the server calls unavailable by their code alone", async ({ app, server }) => {
    const body = { code: "managed_settings_unavailable", message: "no file" };
    const refusal = server.traffic.override("GET /api/server/settings", { status: 409, body });
    await app.signIn("settings");
    await refusal.reached;
    await expect(app.button("Reload settings")).toBeEnabled();
    await expect(app.toast.getByRole("alert")).toHaveCount(0);
  });

  test("runs again once an expired session is restored", async ({ app, server }) => {
    await app.signIn("install");
    server.sessions.expireAccessTokens();
    await app.goTo("settings");
    await expect(app.field("Server Name")).toBeVisible();
  });

  test("does not chase a server that refuses every new session", async ({ app, host, page, server }) => {
    server.traffic.override("GET /api/server/settings", { status: 401, body: { code: "session_invalid" } });
    await app.signIn("settings");
    await expect(page.getByRole("tabpanel")).toContainText("session is no longer valid");
    await host.settled();
    expect(server.traffic.requestsTo("GET /api/server/settings")).toHaveLength(2);
  });

  test("runs again when the settings file has gone and come back unseen", async ({ app, server }) => {
    const { disk, root } = server.installation;
    await app.signIn("settings");
    await app.field("Server Name").fill("Edited before the file went");
    await app.goTo("install");
    for (const change of ["delete", "add"] as const) {
      disk.settings[change](root);
      await app.button("Refresh server details").click();
      await app.expectToast("Server details refreshed.");
    }
    await app.goTo("settings");
    await expect(app.field("Server Name")).toHaveValue("Default Palworld Server");
  });
});

test("an account that may only view the settings cannot save them", async ({ app, page, server }) => {
  await app.signIn("settings", server.directory.addUserWith(["config.view"]));
  await expect(app.field("Server Name")).toBeVisible();
  await expect(app.button("Save server settings")).toBeDisabled();

  await tab(page, "Startup options").click();
  await expect(page.getByText("Load startup options after saving or adopting a server.")).toBeVisible();
  await app.button("Load startup options").click();
  await expect(page.getByText("D:\\Palworld\\Server\\PalServer.exe")).toBeVisible();
  await expect(app.button("Save startup options")).toBeDisabled();
});

test("saving the settings, starting the server or a job, or refreshing keeps the unsaved startup options and paths", async ({
  app,
  host,
  page,
  server,
}) => {
  await app.signIn("install");
  const steamCmd = app.field("SteamCMD root");
  await steamCmd.fill("E:\\SteamCMD");
  await app.goTo("settings");
  await tab(page, "Startup options").click();
  await app.button("Load startup options").click();
  const options = app.field("Additional startup options (one per line)");
  await options.fill("-unsaved");

  await tab(page, "Server settings").click();
  await app.field("Server Name").fill("Juniper Valley");
  await app.button("Save server settings").click();
  await app.expectToast("Server settings saved.");
  await app.goTo("install");
  await app.button("Start server").click();
  await app.expectToast("Server started.");
  await app.button("Install/update UE4SS").click();
  await app.expectToast("Managed UE4SS install/update started.");
  server.installation.steamCmdRoot = "F:\\Theirs";
  await app.button("Refresh server details").click();
  await app.expectToast("Server details refreshed. Changed elsewhere meanwhile, and kept as you typed: SteamCMD root.");

  await expect(steamCmd).toHaveValue("E:\\SteamCMD");
  await app.goTo("settings");
  await tab(page, "Startup options").click();
  await expect(options).toHaveValue("-unsaved");

  // Saving the setup saves the paths, and leaves the startup options as they are. The typed root replaces a newer one.
  await app.goTo("install");
  host.answerNextDialog(true);
  await app.button("Save settings").click();
  await app.expectToast("Install settings saved.");
  expect(server.installation.paths.steamCmdRoot).toBe("E:\\SteamCMD");
  expect(host.callsOf("plugin:dialog|message")).toMatchObject([
    { message: "SteamCMD root changed elsewhere after you began editing. Save your values over the newer ones?" },
  ]);
  await app.goTo("settings");
  await expect(options).toHaveValue("-unsaved");
});
