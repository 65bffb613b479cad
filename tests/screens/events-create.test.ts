import { expect, test } from "./support/events";

test("a blank draft is created once, even when the reload after it fails", async ({ app, events, page, server }) => {
  server.events.add({ name: "First" });
  await events.open();
  await app.button("New event").click();
  await app.expectWellFormed();
  await app.button("Create blank draft").click();
  await expect(app.field("Event name")).toHaveValue("New Player joined");
  await expect(page.getByText("Started a blank draft for Player joined.")).toBeVisible();
  await expect(app.button("Import")).toBeDisabled();

  server.traffic.override("GET /api/events", { status: 500, body: { message: "No list." }, once: true });
  await events.action("Save").click();
  await expect(events.error).toHaveText("No list.");
  await events.append("log(1)");
  await events.action("Save").click();
  await expect(events.info).toHaveText("Event saved.");
  expect(server.events.definitions).toMatchObject([
    { name: "First" },
    { name: "New Player joined", enabled: false, order: 1, script: "log(1)", scriptVersion: "KV.v1" },
  ]);
});

test("templates are filtered, and replace unsaved work only with consent", async ({
  app,
  events,
  host,
  page,
  server,
}) => {
  server.events.add({ name: "First" });
  await events.open();
  await app.field("Event name").fill("Unsaved");
  host.answerNextDialog(false);
  await app.button("New event").click();
  await host.settled();
  await expect(app.dialog).toBeHidden();

  host.answerNextDialog(true);
  await app.button("New event").click();
  await app.button("Browse templates").click();
  await app.expectWellFormed();
  const names = app.dialog.locator("strong");
  await app.field("Filter templates").fill("advanced");
  await expect(names).toHaveText(["Discord alert for suspicious chat"]);
  await app.choose("Event Type", "Player left");
  await expect(app.dialog).toContainText("No templates match these filters.");
  await app.field("Filter templates").fill("DISCORD");
  await expect(names).toHaveText(["Discord notify on leave"]);

  host.answerNextDialog(false);
  await app.button("Create draft").click();
  await host.settled();
  await expect(app.field("Event name")).toHaveValue("Unsaved");
  host.answerNextDialog(true);
  await app.button("Create draft").click();
  await expect(app.dialog).toBeHidden();
  await expect(page.getByText("Beginner template")).toBeVisible();
  await events.action("Save").click();
  await expect(events.info).toHaveText("Event created.");
  expect(server.events.definitions[1]).toMatchObject({
    name: "New Discord notify on leave",
    description: "Post a simple Discord message when a player leaves the server.",
    eventTypeKey: "player.leave",
    order: 0,
  });
});

test("a recipe starts a draft on an empty server", async ({ app, events, page }) => {
  await events.open();
  await app.button("New event").click();
  await app.button("Browse recipes").click();
  await app.expectWellFormed();
  await app.button("Create disabled draft").first().click();
  await expect(app.field("Event name")).toHaveValue("Discord: Player joined");
  await expect(page.getByText("Recipe requires setup")).toBeVisible();
  await events.expectScript('discord_embed("general", "", format("{0} joined the server", $player.name))');
});

test("what the account or the catalog cannot offer is not offered", async ({ app, events, host, page, server }) => {
  server.events.types = server.events.types.filter(({ key }) => key === "player.killed");
  await events.open(server.directory.addUserWith(["events.view", "events.manage"]));
  await app.button("New event").click();
  await expect(app.dialog.locator("strong")).toHaveText(["Start blank", "Start from recipe"]);
  await app.button("Browse recipes").click();
  await expect(app.dialog.getByRole("button", { name: "Create draft", disabled: true })).toHaveCount(2);
  await app.button("Previous").click();
  await page.keyboard.press("Escape");
  await expect(app.button("New event")).toBeFocused();

  server.events.types = [];
  await app.button("Refresh").click();
  await host.settled();
  await app.button("New event").click();
  await host.settled();
  await expect(app.dialog).toBeHidden();
});
