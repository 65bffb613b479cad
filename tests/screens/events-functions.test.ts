import type { App } from "./support/app";
import { expect, test } from "./support/events";

const dialogButton = (app: App, name: string) => app.dialog.getByRole("button", { name, exact: true });
const dialogScript = (app: App) => app.dialog.getByRole("textbox", { name: "Script", exact: true });

test("a function is validated, created and found, and the unsaved event stays", async ({
  app,
  events,
  page,
  server,
}) => {
  const event = server.events.add({ name: "Stored" });
  await events.open();
  await app.field("Event name").fill("Unsaved");
  await events.tab("Custom Functions").click();
  await app.button("New custom function").click();
  await page.keyboard.press("Escape");
  await page.keyboard.press("Control+s");
  await dialogButton(app, "Save function").click();
  await expect(app.dialog.getByRole("alert")).toHaveText("Function names must start with a lowercase letter.");
  await app.expectWellFormed();

  await app.dialog.getByLabel("Function name").fill("my_helper");
  await app.dialog.getByLabel("Script version").fill("");
  await expect(app.dialog.getByLabel("Script version")).toHaveValue("KV.v1");
  await dialogButton(app, "Validate").click();
  await expect(app.dialog.getByRole("status")).toHaveText("Custom function is valid.");
  await expect(dialogScript(app)).toContainText("FUNCTION my_helper()");
  await app.dialog.getByLabel("Description").fill("Helps.");
  await expect(app.dialog).toContainText("Validation completed with no issues.");

  await dialogButton(app, "Save function").click();
  await expect(events.info).toHaveText("Custom function created.");
  await expect(events.panel.getByRole("listitem")).toContainText("Helps.");
  expect(server.events.library.functions).toMatchObject([{ script: "FUNCTION my_helper()\n  RETURN\nEND\n" }]);
  await expect(app.field("Event name")).toHaveValue("Unsaved");
  expect(event.name).toBe("Stored");
  await app.expectWellFormed();

  await app.field("Search custom functions").fill("return");
  await expect(events.panel.getByRole("listitem")).toHaveCount(1);
  await app.field("Search custom functions").fill("absent");
  await expect(events.panel).toContainText("No reference content matches the current search or filters.");
});

test("a late validation is dropped, and a refused save keeps the draft", async ({ app, events, page, server }) => {
  const stored = server.events.library.addFunction({ name: "greet", script: "function greet()\nend\n" });
  await events.open();
  await events.tab("Custom Functions").click();
  await app.button("Edit").click();
  const held = server.traffic.override("POST /api/events/functions/validate", { hold: true, once: true });
  await dialogButton(app, "Validate").click();
  await held.reached;
  await dialogButton(app, "Cancel").click();
  await dialogScript(app).press("Control+End");
  await page.keyboard.insertText("nope()");
  held.release();
  await expect(dialogButton(app, "Validate")).toBeEnabled();
  await expect(app.dialog).toContainText("Validation has not been run yet.");
  await expect(dialogScript(app)).toHaveText("function greet()endnope()");

  await dialogButton(app, "Validate").click();
  await expect(app.dialog.getByRole("alert")).toHaveText("Custom function validation returned issues.");
  stored.revision = 2;
  await dialogButton(app, "Save function").click();
  await expect(app.dialog.getByRole("alert")).toContainText("changed by someone else");
  await expect(app.dialog).toContainText("There is no function named nope.");

  stored.revision = 1;
  await dialogButton(app, "Save function").click();
  await expect(events.info).toHaveText("Custom function saved.");
  await expect(events.panel).toContainText("Validation issue");
});

test("deleting a function asks first, and shows what it does to the open event", async ({
  app,
  events,
  page,
  server,
}) => {
  server.events.library.addFunction({ name: "greet", script: "function greet()\nend\n" });
  server.events.add({ name: "Caller", script: "greet()\n" });
  await events.open();
  await app.field("Event name").fill("Unsaved");
  await events.tab("Custom Functions").click();
  await app.button("Edit").click();
  await expect(app.dialog).toContainText("Currently referenced by 1 event scripts and 0 custom functions.");
  await dialogButton(app, "Delete").click();
  await expect(app.dialog).toContainText("Remove greet?");
  await dialogButton(app, "Cancel").first().click();
  await expect(dialogButton(app, "Delete")).toBeFocused();
  expect(server.events.library.functions).toHaveLength(1);

  await page.keyboard.press("Enter");
  await dialogButton(app, "Delete").first().click();
  await expect(events.info).toHaveText("Custom function deleted.");
  await expect(events.panel).toContainText("No custom functions are available yet.");
  await expect(app.field("Event name")).toHaveValue("Unsaved");
  await events.tab("Problems").click();
  await expect(events.panel).toContainText("There is no function named greet.");
});

test("a long list of functions draws those near the view, and reaches the last one", async ({
  app,
  events,
  page,
  server,
}) => {
  for (let number = 0; number < 400; number++)
    server.events.library.addFunction({
      name: `helper${number}`,
      description: "",
      script: `function helper${number}() {}`,
    });
  await events.open();
  await events.tab("Custom Functions").click();
  const cards = events.panel.locator(".event-entry");
  await expect(cards.first()).toContainText("helper0");
  // A card holds some seventeen elements, and a server may keep thousands of functions.
  expect(await page.locator("body *").count()).toBeLessThan(5_000);
  const { before, after } = await app.focusLastDrawn(".event-entry button");
  expect(after).toBeGreaterThan(before);

  const revealLast = () => cards.last().evaluate((card) => card.scrollIntoView());
  await expect.poll(() => revealLast().then(() => cards.count()), { intervals: [50] }).toBe(400);
  await expect(cards.last()).toContainText("helper399");
});
