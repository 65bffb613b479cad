import type { App } from "./support/app";
import { type EventsScreen, expect, test } from "./support/events";

test.use({ standIn: { world: "running" } });

const unsavedMark = (app: App) => app.page.getByText("Unsaved changes", { exact: true });

async function renameGreeter(app: App, events: EventsScreen) {
  await app.goTo("events");
  await events.loaded();
  await events.select("Greeter");
  await app.field("Event name").fill("Greeter at dusk");
}

async function beginTask(app: App, name: string) {
  await app.goTo("schedules");
  await app.button("New Task").click();
  await app.field("Task Name").fill(name);
  await app.field("Script").fill("log(1)");
}

test("an unsaved event and an unsaved task wait across a change of page, marked unsaved", async ({
  app,
  events,
  server,
}) => {
  server.events.add({ name: "Greeter", script: "log(1)\n" });
  await app.signIn();
  await renameGreeter(app, events);
  await events.append("log(2)\n");
  await beginTask(app, "Nightly restart");
  await expect(unsavedMark(app)).toBeVisible();

  await app.goTo("dashboard");
  await app.goTo("events");
  await expect(app.field("Event name")).toHaveValue("Greeter at dusk");
  await events.expectScript("log(1)\nlog(2)\n");
  await expect(unsavedMark(app)).toBeVisible();
  await app.saveScreenshots("events-draft-kept");
  await events.action("Save").click();
  await expect(events.row("Greeter at dusk")).toBeVisible();
  await expect(unsavedMark(app)).toBeHidden();

  await app.goTo("schedules");
  await expect(app.field("Task Name")).toHaveValue("Nightly restart");
  await expect(unsavedMark(app)).toBeVisible();
  await app.saveScreenshots("schedules-draft-kept");
  await app.expectWellFormed();
  await app.button("Save Task").click();
  await app.expectToast('Task "Nightly restart" created.');
  expect(server.events.definitions.map(({ name }) => name)).toEqual(["Greeter at dusk"]);

  // What holds nothing unsaved starts afresh with the next visit.
  await app.goTo("events");
  await app.goTo("schedules");
  await expect(app.field("Task Name")).toBeHidden();
});

test("after a lost session every form comes back, at once on the page that is open", async ({
  app,
  events,
  page,
  server,
}) => {
  server.events.add({ name: "Greeter", script: "log(1)\n" });
  await app.signIn("backups");
  await app.field("Retention count").fill("4");
  await app.goTo("install");
  await app.field("Install root").fill("D:\\Elsewhere");
  await renameGreeter(app, events);
  await beginTask(app, "Nightly restart");

  // Save Task meets the lost session, and ends it as every other action does.
  server.sessions.revoke();
  await app.button("Save Task").click();
  await app.expectErrorToast("The saved operator session expired while saving the task.");
  await expect(app.banner).toContainText("Sign-in required");
  await app.dismissToast();
  await app.goTo("profiles");
  await page.locator(".profile-item").click();
  await app.field("Operator username").fill(server.owner.username);
  await app.field("Operator password").fill(server.owner.password);
  // The events page is open, and loaded, before the sign-in has brought anything back.
  const snapshot = server.traffic.override("GET /api/server/snapshot", { hold: true, once: true });
  await app.button("Sign in").click();
  await snapshot.reached;
  await app.goTo("events");
  await events.loaded();
  snapshot.release();

  for (const name of [
    "the backup settings",
    "the install paths",
    "the task “Nightly restart”",
    "the event “Greeter at dusk”",
  ])
    await app.expectToast(name);
  await expect(app.field("Event name")).toHaveValue("Greeter at dusk");
  await expect(unsavedMark(app)).toBeVisible();
  await app.saveScreenshots("forms-back-after-sign-in");
  await app.goTo("schedules");
  await expect(app.field("Task Name")).toHaveValue("Nightly restart");
  await app.goTo("install");
  await expect(app.field("Install root")).toHaveValue("D:\\Elsewhere");
  await app.goTo("backups");
  await expect(app.field("Retention count")).toHaveValue("4");
  await app.button("Save backup settings").click();
  await app.expectToast("Backup settings saved.");
  expect(server.backups.settings.maxBackups).toBe(4);
});

test("Run Now that meets a lost session ends it, and sends the user to sign in again", async ({ app, server }) => {
  server.schedules.add({ name: "Nightly restart" });
  await app.signIn("schedules");
  await app.page
    .getByRole("list", { name: "Tasks" })
    .getByRole("button", { name: /Nightly restart/ })
    .click();
  server.sessions.revoke();
  await app.button("Run Now").click();
  await app.expectErrorToast("The saved operator session expired while running the task.");
  await expect(app.banner).toContainText("Sign-in required");
});

test("a custom function typed before a lost session opens again with the next sign-in, and is saved from there", async ({
  app,
  events,
  server,
}) => {
  const stored = server.events.library.addFunction({ name: "greet", script: "function greet()\nend\n" });
  await events.open();
  await events.tab("Custom Functions").click();
  await app.button("Edit").click();
  await app.dialog.getByLabel("Description").fill("Says hello.");

  server.sessions.revoke();
  await app.dialog.getByRole("button", { name: "Save function", exact: true }).click();
  await app.expectErrorToast("Sign in again for this server profile.");
  await expect(app.dialog).toBeHidden();
  await app.signInAgain();
  await app.expectToast("is back: the custom function “greet”.");

  await app.goTo("events");
  await expect(app.dialog.getByLabel("Description")).toHaveValue("Says hello.");
  await app.dialog.getByRole("button", { name: "Save function", exact: true }).click();
  await expect(events.info).toHaveText("Custom function saved.");
  expect(stored.description).toBe("Says hello.");
});
