import { writeFileSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "@playwright/test";
import { writeBundle } from "../../tools/stand-in-server/events/bundle";
import { test as base, expect } from "./support/events";

const item = (name: string, script: string) => ({
  name,
  script,
  enabled: true,
  description: "",
  scriptVersion: "KV.v1",
});
const event = (name: string, script: string, source = "USER") => ({
  ...item(name, script),
  eventTypeKey: "player.join",
  source,
});

const bundle = writeBundle(
  [event("Welcome", "greet()"), event("Counter", "SET global.joins = 1"), event("Shipped", "log(1)", "FENN")],
  [item("greet", "FUNCTION greet()\n  say()\nEND"), item("say", "FUNCTION say()\nEND")],
);

const createRoute = "POST /api/events/import/preview";
const loadRoute = "GET /api/events/import/preview/:id";
const storageKey = "tarn-event-transfer-workflow";
const applyAgain = "The import review was refreshed. Review any updated warnings or duplicates, then apply again.";

const test = base.extend<{ importFile: (content?: string | Buffer) => Promise<void> }>({
  importFile: ({ app, client, host }, use) =>
    use(async (content = bundle) => {
      const file = join(client.home, "events.json");
      writeFileSync(file, content);
      host.answerNextDialog(file);
      await app.button("Import").click();
    }),
});

const box = (page: Page, name: string) => page.getByRole("checkbox", { name });
const card = (page: Page, name: string) => page.locator(".transfer-item").filter({ has: box(page, name) });
const pageError = (page: Page) => page.locator(".transfer-page").getByRole("alert");
const storedWorkflow = (page: Page) => page.evaluate((key) => sessionStorage.getItem(key), storageKey);

async function openScript(page: Page, name: string) {
  await card(page, name).getByRole("button", { name: "View script" }).click();
  return page.getByRole("textbox", { name: `Script of ${name}` });
}

async function makeChoices(page: Page) {
  await box(page, "Counter").uncheck();
  await (await openScript(page, "Welcome")).press("Control+End");
  await page.keyboard.insertText(" # edited");
}

async function expectChoicesKept(page: Page) {
  await expect(box(page, "Counter")).not.toBeChecked();
  await expect(await openScript(page, "Welcome")).toHaveText("greet() # edited");
}

test("a review is applied with its dependencies, edits and acknowledgement", async ({
  app,
  events,
  importFile,
  page,
  server,
}) => {
  const shipped = server.events.add({ name: "Shipped", source: "FENN", enabled: false });
  await events.open();
  await importFile();
  await box(page, "say").click();
  await expect(pageError(page)).toHaveText("That reusable function is still required by another selected item.");
  for (const name of ["Welcome", "greet", "say"]) await box(page, name).uncheck();
  await box(page, "Welcome").check();
  await expect(box(page, "say")).toBeChecked();

  const apply = app.button("Apply selected imports");
  await expect(apply).toBeDisabled();
  await makeChoices(page);
  await expect(apply).toBeEnabled();
  await box(page, "Counter").check();
  await box(page, "I understand").check();
  await expect(await openScript(page, "Shipped")).toHaveAttribute("aria-readonly", "true");
  await app.expectWellFormed();

  const applyRoute = "POST /api/events/import/apply";
  server.traffic.override(applyRoute, { status: 500, body: { message: "Disk full." }, once: true });
  await apply.click();
  await expect(pageError(page)).toHaveText("Disk full.");
  const held = server.traffic.override(applyRoute, { hold: true });
  await apply.click();
  await held.reached;
  for (const name of ["Counter", "I understand"]) await expect(box(page, name)).toBeDisabled();
  await expect(page.getByRole("textbox", { name: "Script of Welcome" })).toHaveAttribute("aria-readonly", "true");
  held.release();
  await app.expectToast("Imported 2 event(s), 2 reusable function(s), and updated 1 managed TARN event(s).");
  await expect(events.names).toHaveText(["Shipped", "Welcome", "Counter"]);
  expect(server.events.definitions[1]?.script).toBe("greet() # edited");
  expect(shipped.enabled).toBe(true);
  expect(await storedWorkflow(page)).toBeNull();
});

test("a blocked function can be dropped once nothing needs it, and Cancel waits for nobody", async ({
  app,
  events,
  importFile,
  page,
  server,
}) => {
  server.events.library.addFunction({ name: "greet", script: "another" });
  await events.open();
  await importFile();
  await box(page, "Welcome").uncheck();
  await expect(box(page, "greet")).toBeDisabled();
  await box(page, "Welcome").check();
  await expect(box(page, "greet")).toBeChecked();
  await expect(box(page, "greet")).toBeDisabled();
  await box(page, "Welcome").uncheck();
  await box(page, "greet").uncheck();

  const held = server.traffic.override("DELETE /api/events/import/preview/:id", { hold: true });
  await app.button("Cancel import").click();
  await app.expectRoute("events");
  await held.reached;
  expect(await storedWorkflow(page)).toBeNull();
  await page.evaluate(() => location.assign("#/events-import-review"));
  await app.expectErrorToast("Event import review is no longer available. Run the import again.");
});

test("the acknowledgement stays in view below a long list of warnings", async ({ app, events, importFile, page }) => {
  await page.setViewportSize({ width: 1080, height: 720 });
  await events.open();
  await importFile(
    writeBundle(
      Array.from({ length: 40 }, (_, at) => event(`Counter ${at}`, "SET global.a = 1")),
      [],
    ),
  );
  await expect(box(page, "I understand")).toBeInViewport();
  await app.expectWellFormed();
});

test("a stale review is made again on Apply, and asks to apply again", async ({
  app,
  events,
  host,
  importFile,
  page,
  server,
}) => {
  await events.open();
  await importFile();
  await makeChoices(page);
  server.events.add({ name: "Meanwhile" });
  await app.button("Apply selected imports").click();
  await app.expectToast("The import review was recreated and your selections and script edits were restored.");
  await host.settled();
  await expectChoicesKept(page);
  await expect(pageError(page)).toHaveText(applyAgain);
  await app.button("Apply selected imports").click();
  await app.expectRoute("events");
  expect(server.events.definitions.map(({ script }) => script)).toContain("greet() # edited");
});

test("an expired review is made again, but not one that arrives expired", async ({
  app,
  events,
  host,
  importFile,
  page,
  server,
}) => {
  await page.clock.install();
  await events.open();
  await importFile();
  await makeChoices(page);
  await page.clock.fastForward("14:00");
  await expect(page.getByText("This import review will expire soon")).toBeVisible();

  // The page's clock is ahead of the server's now, so to the page the next review is expired from the start.
  await page.clock.fastForward("10:00");
  await app.expectToast("The import review expired, but your selections and script edits were restored automatically.");
  await page.clock.fastForward("00:10");
  await host.settled();
  await expectChoicesKept(page);
  expect(server.traffic.requestsTo(createRoute)).toHaveLength(2);
});

test("the work outlives a reload and an outage, but not a refusal", async ({
  app,
  events,
  importFile,
  page,
  server,
}) => {
  await events.open();
  await importFile();
  await makeChoices(page);
  server.traffic.override(loadRoute, { status: 503, body: { message: "Starting." }, once: true });
  await page.reload();
  await expect(pageError(page)).toContainText("Starting.");

  server.events.transfer.reviews.clear();
  for (const [route, fault, error] of [
    [loadRoute, { body: "<html>" }, "Failed to load the import review."],
    [loadRoute, { body: {} }, "did not return a preview session ID"],
    [createRoute, { status: 429, body: { message: "Slow down." } }, "Slow down."],
    [createRoute, { body: {} }, "did not return a preview session ID"],
    [createRoute, { drop: true }, "TARN"],
  ] as const) {
    const { reached } = server.traffic.override(route, { ...fault, once: true });
    await app.button("Try again").click();
    await reached;
    await expect(pageError(page)).toContainText(error);
  }
  await app.button("Try again").click();
  await expectChoicesKept(page);

  server.traffic.override(loadRoute, { status: 400, body: { message: "Unusable review." } });
  await app.goTo("events");
  await page.evaluate(() => location.assign("#/events-import-review"));
  await app.expectErrorToast("Unusable review.");
  await app.expectRoute("events");
  expect(await storedWorkflow(page)).toBeNull();
});

test("the work does not outlive the session", async ({ app, events, importFile, page, server }) => {
  await events.open();
  await importFile();
  await makeChoices(page);
  const stored = await storedWorkflow(page);
  server.sessions.revoke();
  await app.button("Apply selected imports").click();
  await app.expectErrorToast("The saved operator session expired while using Events.");
  await app.dismissToast();
  await app.expectToast("Event import review was cleared because the authenticated session ended.");
  expect(await storedWorkflow(page)).toBeNull();

  // Nor does it wait for whoever signs in after a start that restored no session.
  await page.evaluate(({ key, text }) => sessionStorage.setItem(key, `${text}`), { key: storageKey, text: stored });
  await page.reload();
  await app.expectRoute("login");
  await expect.poll(() => storedWorkflow(page)).toBeNull();
});

for (const [whose, permissions, profileId] of [
  ["another server", ["events.view", "events.manage"], "another"],
  ["an account that may no longer import", ["events.view"], undefined],
] as const) {
  test(`the stored work of ${whose} is dropped unsent`, async ({ app, page, server }) => {
    const workflow = {
      profileId: profileId ?? server.profile.id,
      previewSessionId: "lost",
      createdAt: "",
      rawText: bundle,
      selection: {},
      scriptDrafts: {},
      warningAcknowledged: false,
    };
    await page.addInitScript(([key, text]) => sessionStorage.setItem(key, text), [
      storageKey,
      JSON.stringify(workflow),
    ] as const);
    await app.signIn(undefined, server.directory.addUserWith([...permissions]));
    await app.expectRoute("events");
    expect(await storedWorkflow(page)).toBeNull();
    expect(server.traffic.requestsTo(loadRoute)).toEqual([]);
  });
}

test("an import that cannot start, or would cost typed work, leaves the workspace as it is", async ({
  app,
  events,
  host,
  importFile,
  page,
  server,
}) => {
  server.events.add({ name: "Stored" });
  await events.open();
  server.traffic.override(createRoute, { body: { previewSessionId: " " }, once: true });
  await importFile();
  await app.expectErrorToast("The event import preview did not return a preview session ID.");
  await app.dismissToast();

  const held = server.traffic.override(createRoute, { hold: true });
  await importFile();
  await held.reached;
  await app.field("Event name").fill("Typed meanwhile");
  host.answerNextDialog(false);
  held.release();
  await expect.poll(() => server.events.transfer.reviews.size).toBe(0);
  await expect(app.field("Event name")).toHaveValue("Typed meanwhile");
  expect(await storedWorkflow(page)).toBeNull();
});
