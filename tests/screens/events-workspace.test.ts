import { allPermissionsExcept } from "../../tools/stand-in-server";
import { expect, test } from "./support/events";

test("unsaved work collapses the list, and is given up only after the answer", async ({
  app,
  events,
  host,
  server,
}) => {
  server.events.add({ name: "A" });
  server.events.add({ name: "B" });
  await events.open();
  await app.field("Event name").fill("Renamed");
  await app.button("Expand event list").click();

  host.answerNextDialog(false);
  await events.row("B").click();
  let answer = (_: boolean) => {};
  host.answerNextDialog(new Promise((resolve) => (answer = resolve)));
  await app.button("Refresh").click();
  await expect
    .poll(() => host.callsOf("plugin:dialog|message").map(({ message }) => message))
    .toEqual([
      "You have unsaved event changes. Discard them?",
      "Reloading will discard unsaved event changes. Continue?",
    ]);
  await expect(app.field("Event name")).toHaveValue("Renamed");
  answer(true);
  await expect(app.field("Event name")).toHaveValue("A");

  // Unsaved work waits for the next visit.
  await app.field("Event name").fill("Left behind");
  await app.goTo("dashboard");
  await app.goTo("events");
  await expect(app.field("Event name")).toHaveValue("Left behind");
});

test("an older, empty server shows the prompt and keeps its tabs; unscriptable events are left out", async ({
  app,
  events,
  page,
  server,
}) => {
  server.events.add({ name: "Internal", eventTypeKey: "system.heartbeat" });
  for (const list of ["globals", "functions"]) server.traffic.override(`GET /api/events/${list}`, { status: 404 });
  const held = server.traffic.override("GET /api/events/catalog", { hold: true });
  await app.signIn("events");
  await expect(events.list.getByRole("status")).toContainText("Loading events");
  await app.expectWellFormed();
  held.release();

  await expect(page.getByText("Select an event definition to start editing")).toBeVisible();
  await expect(events.names).toHaveCount(0);
  await expect(events.error).toBeHidden();
  await events.tab("Custom Functions").click();
  await expect(events.panel.getByRole("heading", { name: "Custom functions" })).toBeVisible();
  await app.expectWellFormed();
});

test("the classic editor holds no reference data, and a failed load of it is tried once per change of tab", async ({
  app,
  client,
  events,
  server,
}) => {
  server.events.add({ name: "A" });
  await events.open();
  await app.field("Description").fill("Kept");
  await events.tab("Classic").click();
  await expect(events.tab("Editor")).toHaveAttribute("aria-selected", "true");
  await expect.poll(() => client.commands.load_client_settings()).toMatchObject({ eventEditorLayout: "classic" });
  const loads = () => server.traffic.requestsTo("GET /api/events/functions").length;
  expect(loads()).toBe(1);

  const failing = server.traffic.override("GET /api/events/functions", { status: 500, body: { message: "No luck." } });
  await events.tab("Custom Functions").click();
  await expect(events.error).toHaveText("No luck.");
  await expect(events.panel).toHaveText("No custom functions are available yet.");
  await events.tab("Editor").click();
  await events.action("Validate").click();
  await expect(events.info).toHaveText("Script is valid.");
  expect(loads()).toBe(2);

  failing.release();
  await events.tab("Reference").click();
  await expect(events.panel).toContainText("Parser match");
  await events.tab("Editor").click();
  await expect(app.field("Description")).toHaveValue("Kept");
});

test("of overlapping loads the newest counts, and typing survives a Refresh that was slow", async ({
  app,
  events,
  server,
}) => {
  const stored = server.events.add({ name: "Old name" });
  await events.open();
  const older = server.traffic.override("GET /api/events", { hold: true, once: true });
  await app.button("Refresh").click();
  await older.reached;
  stored.name = "New name";
  await app.button("Refresh").click();
  await expect(events.names).toHaveText(["New name"]);
  older.release();
  await events.action("Validate").click();
  await expect(events.info).toHaveText("Script is valid.");
  await expect(app.field("Event name")).toHaveValue("New name");

  const slow = server.traffic.override("GET /api/events", { hold: true });
  await app.button("Refresh").click();
  await slow.reached;
  await app.field("Description").fill("Typed meanwhile");
  slow.release();
  await app.button("Expand event list").click();
  await events.loaded();
  await expect(app.field("Description")).toHaveValue("Typed meanwhile");
});

test("an expired session is renewed unnoticed, and a token that stays refused ends in one message", async ({
  app,
  events,
  server,
}) => {
  server.events.add({ name: "A" });
  await events.open();
  const restores = () => server.traffic.requestsTo("POST /api/auth/refresh").length;
  const before = restores();
  server.sessions.expireAccessTokens();
  await app.field("Description").fill("Saved late");
  await events.action("Save").click();
  await expect(events.info).toHaveText("Event saved.");
  await events.finished("Save");
  expect(restores()).toBe(before + 1);

  server.traffic.override("GET /api/events", { status: 401, body: "" });
  await app.button("Refresh").click();
  await expect(events.error).toHaveText(
    "The current operator session is no longer valid. Sign in again for this server profile.",
  );
  await events.action("Validate").click();
  await expect(events.info).toHaveText("Script is valid.");
  expect(restores()).toBe(before + 2);
});

test("an information leaves the status line after six seconds, an error stays", async ({
  app,
  events,
  page,
  server,
}) => {
  server.events.add({ name: "A" });
  await page.clock.install();
  await events.open();
  await events.action("Validate").click();
  await expect(events.info).toBeVisible();
  await page.clock.fastForward(6000);
  expect(await events.info.count()).toBe(0);

  await app.field("Event name").fill("");
  await events.action("Save").click();
  await expect(events.error).toHaveText("Event name is required.");
  await page.clock.fastForward(60_000);
  await expect(events.error).toBeVisible();
});

test("the dashboard's card loads on each visit, and says why it could not", async ({ app, page, server }) => {
  const failure = { lastExecutionStatus: "runtime_error", lastExecutionAt: new Date().toISOString() };
  server.events.add({ name: "Feed", ...failure, lastExecutionError: "No channel." });
  await app.signIn();
  const card = page.getByRole("article", { name: "TARN events" });
  await expect(card).toContainText(/Runtime errors.*1 recent failure.*No channel\. Last failure: Feed at /);
  await app.expectWellFormed();

  await app.goTo("client-settings");
  const held = server.traffic.override("GET /api/events", { hold: true, body: { events: null } });
  await app.goTo("dashboard");
  await expect(card).toContainText("Loading...");
  // The card shows its loading before the request has got to the server, which must not find the hold released.
  await held.reached;
  held.release();
  await expect(card).toContainText("UnavailableThe event definitions response was missing the expected events list.");
});

test("without the right to view events the dashboard has no card and asks for none", async ({ app, page, server }) => {
  await app.signIn("dashboard", server.directory.addUserWith(allPermissionsExcept("events.view")));
  await expect(page.getByRole("article", { name: "TARN event stream" })).toBeVisible();
  await expect(page.getByRole("article", { name: "TARN events", exact: true })).toBeHidden();
  expect(server.traffic.requestsTo("GET /api/events")).toEqual([]);
});

test("the dashboard's card loads again when the server is back from an outage", async ({ app, page, server }) => {
  server.events.add({ name: "Feed" });
  await app.signIn();
  const card = page.getByRole("article", { name: "TARN events" });
  await expect(card).toContainText("Healthy");
  server.listener.goAway();
  await expect(app.banner).toContainText("Live updates reconnecting");
  await app.goTo("client-settings");
  await app.goTo("dashboard");
  await expect(card).toContainText("Unavailable");

  server.listener.comeBack();
  await expect(app.banner).toBeHidden();
  await expect(card).toContainText("Healthy");
});

test("a list that could not be loaded says so, not that the filter matches nothing", async ({
  app,
  events,
  server,
}) => {
  server.events.add({ name: "Feed" });
  await app.signIn("players");
  server.traffic.override("GET /api/events", { status: 500, body: { message: "No list." }, once: true });
  await app.goTo("events");
  await expect(events.error).toHaveText("No list.");
  await expect(events.list).toContainText("Failed to load events.");
  await expect(events.list).not.toContainText("No events match the current filter.");

  await app.button("Refresh").click();
  await expect(events.names).toHaveText(["Feed"]);
});
