import { allPermissionsExcept } from "../../tools/stand-in-server";
import { expect, test } from "./support/events";

test("edits with completion, validates, jumps to a problem, applies the fixes and saves", async ({
  app,
  events,
  page,
  server,
}) => {
  server.events.add({ name: "First" });
  const stored = server.events.add({ name: "Greeter", order: 1, script: "" });
  await events.open();
  await events.select("Greeter");

  await events.script.pressSequentially("log($player");
  const options = page.getByRole("listbox", { name: "Completions" }).getByRole("option");
  await expect(options.last()).toContainText("$player_name");
  await page.keyboard.type(".na");
  await expect(options.first()).toContainText("$player.name");
  await expect(page.locator(".cm-completionInfo")).toHaveText("The name shown in the game.");
  await options.first().click();
  await events.append("\nif $first_visit\n  log($player_name)");

  await page.keyboard.press("Control+Enter");
  await expect(events.error).toHaveText("Validation returned issues. Script formatting was applied.");
  await events.expectScript("log($player.name)\nIF $first_visit\n  log($player_name)\n");
  await events.tab("Problems").click();
  await expect(events.panel).toContainText("Needs attention");
  await app.expectWellFormed();

  const warning = events.panel.getByRole("listitem").filter({ hasText: "Line 3, column 7 (deprecated_token)" });
  await warning.getByRole("button", { name: "Go to location" }).click();
  await page.keyboard.type("1, ");
  await expect(events.panel).toContainText("Out of date");

  // Three faults take three rounds, and what was typed after the validation stays.
  await app.button("Apply Fixes").click();
  await expect(events.info).toHaveText("Applied the suggested fixes.");
  const script = "log($player.name)\nIF $first_visit THEN\n  log(1, $player.name)\nEND\n";
  await events.expectScript(script);
  await expect(events.panel).toContainText("Validation completed with no issues.");

  await page.keyboard.press("Control+s");
  await expect(events.info).toHaveText("Event saved.");
  expect(server.traffic.requestsTo("PUT /api/events/:id").map(({ body }) => JSON.parse(body))).toEqual([
    {
      baseRevision: 1,
      name: "Greeter",
      enabled: true,
      eventTypeKey: "player.join",
      order: 1,
      description: "",
      script,
      scriptVersion: "KV.v1",
    },
  ]);
  expect(stored.revision).toBe(2);
  await expect(events.action("Revert")).toBeDisabled();
});

test("a validation that the user has typed past is dropped, and endless suggestions stop", async ({
  app,
  events,
  server,
}) => {
  server.events.add({ name: "Broken", script: "if true" });
  await events.open();
  const held = server.traffic.override("POST /api/events/validate-script", { hold: true });
  await events.action("Validate").click();
  await held.reached;
  await events.append(" ");
  held.release();
  await events.finished("Validate");
  await events.expectScript("if true ");
  await expect(events.error).toBeHidden();

  let round = 0;
  server.traffic.override("POST /api/events/validate-script", {
    respond: (response) => response.end(JSON.stringify({ ok: false, suggestedScript: `round ${++round}` })),
  });
  await events.tab("Problems").click();
  await app.button("Apply Fixes").click();
  await expect(events.info).toHaveText("Applied the suggested fixes, but validation issues remain.");
  await events.expectScript("round 8");
});

for (const eventEditorLayout of ["workspace", "classic"]) {
  test(`another definition opens at its top, and undo cannot bring the last script along (${eventEditorLayout})`, async ({
    app,
    events,
    server,
  }) => {
    const description = "A long story.\n".repeat(60);
    server.events.add({ name: "A", description, script: "log(1)" });
    server.events.add({ name: "B", description, script: "log(2)" });
    await app.storeSettings({ eventEditorLayout });
    await events.open();
    await events.script.scrollIntoViewIfNeeded();
    await expect(app.field("Event name")).not.toBeInViewport();
    await events.select("B");
    await expect(app.field("Event name")).toBeInViewport();
    await events.script.press("Control+z");
    await events.expectScript("log(2)");
  });
}

test("long names stay inside the list and the editor, and can be read whole in a drop-down", async ({
  app,
  events,
  page,
  server,
}) => {
  const long = "Unbroken".repeat(20);
  for (const type of server.events.types) Object.assign(type, { displayName: long + type.key, category: long });
  server.events.add({ name: long, description: long, source: long });
  await app.storeSettings({ eventListViewStyle: "comfortable" });
  await events.open();
  await app.field("Event type").click();
  await expect(page.getByRole("option").first()).toBeVisible();
  expect(await events.overflowing(".events-list-scroller, .events-editor-pane, [role=option] > span")).toEqual([]);
});

test("a script with CRLF line ends opens clean, and keeps them", async ({ events, page, server }) => {
  const stored = server.events.add({ name: "Windows", script: "log(1)\r\nlog(2)\r\n", scriptVersion: "fenn5.v2" });
  await events.open();
  await events.expectScript("log(1)\nlog(2)\n");
  await expect(events.action("Revert")).toBeDisabled();

  await events.append("# x");
  await expect(events.action("Revert")).toBeEnabled();
  await page.keyboard.press("Control+z");
  await expect(events.action("Revert")).toBeDisabled();

  await events.append("log(3)");
  await events.action("Save").click();
  await expect(events.info).toHaveText("Event saved.");
  expect(stored.script).toBe("log(1)\r\nlog(2)\r\nlog(3)");
});

test("a category of several words stays chosen and leads the event type, which can be searched", async ({
  app,
  events,
  page,
  server,
}) => {
  const stored = server.events.add({ name: "Moved", order: 4 });
  await events.open();
  const category = page.locator(".events-identity").getByRole("combobox", { name: "Event Category" });
  const type = page.getByRole("combobox", { name: "Event type" });
  await category.click();
  await page.getByRole("option", { name: "Game Server" }).click();
  await expect(category).toHaveText("Game Server");
  await expect(type).toHaveText("Game server started");

  await type.pressSequentially("server crx");
  await expect(page.getByRole("listbox")).toHaveText("No matches");
  await type.press("Backspace");
  await expect(page.getByRole("option")).toHaveText(["Game server crashed"]);
  await type.press("Enter");
  await type.press("Control+Enter");
  await expect(events.info).toHaveText("Script is valid.");
  await expect(type).toHaveAttribute("aria-expanded", "false");
  // The field shows the order that is kept, also where that is not what was typed.
  for (const [typed, kept] of [
    ["-3", "0"],
    ["7", "7"],
    ["07", "7"],
  ] as const) {
    await app.field("Order").fill(typed);
    await expect(app.field("Order")).toHaveValue(kept);
  }
  await app.field("Order").fill("");
  await page.getByRole("switch", { name: "Enabled" }).uncheck();
  await events.action("Save").click();
  await expect(events.info).toHaveText("Event saved.");
  expect(stored).toMatchObject({ eventTypeKey: "game_server.crashed", order: 0, enabled: false });
});

test("a retired definition can only be reordered, and an unknown type must be reassigned", async ({
  app,
  events,
  page,
  server,
}) => {
  const retired = server.events.add({
    name: "Old",
    source: "FENN",
    enabled: false,
    retiredUnsupported: true,
    script: "set local.a = 1",
  });
  server.events.add({ name: "Orphan", eventTypeKey: "mod.gone" });
  await app.storeSettings({ eventListViewStyle: "comfortable" });
  await events.open();

  await expect(page.getByRole("switch", { name: "Disabled (retired)" })).toBeDisabled();
  for (const label of ["Event name", "Event type", "Description"]) await expect(app.field(label)).toBeDisabled();
  await expect(events.script).toHaveAttribute("contenteditable", "false");
  await expect(page.locator(".events-editor-actions button")).toHaveText(["Validate", "Try script", "Revert", "Save"]);
  await app.expectWellFormed();
  await events.action("Validate").click();
  await expect(events.info).toHaveText("Script is valid.");
  await app.field("Order").fill("7");
  await events.action("Save").click();
  await expect(events.info).toHaveText("Event saved.");
  expect(retired).toMatchObject({ order: 7, script: "set local.a = 1" });

  await events.select("Orphan");
  await expect(page.getByText("Unknown event type", { exact: true })).toBeVisible();
  await expect(app.field("Event type")).toHaveText("Unknown / mod.gone");
  await events.action("Save").click();
  await expect(events.error).toHaveText("Choose an event type of the catalog.");
});

test("without the right to manage, everything can be read and nothing sent", async ({ app, events, page, server }) => {
  server.events.add({ name: "Look only" });
  await events.open(server.directory.addUserWith(allPermissionsExcept("events.manage")));
  await expect(page.getByText("Read only", { exact: true })).toBeVisible();
  await expect(events.action("Save")).toBeHidden();
  await expect(app.field("Order")).toBeDisabled();
  await expect(events.script).toHaveAttribute("contenteditable", "false");
  for (const keys of ["Control+s", "Control+Enter", "Control+Shift+Enter"]) await page.keyboard.press(keys);
  await app.button("Refresh").click();
  await events.loaded();
  await app.expectWellFormed();
  const sent = server.traffic.requests.filter(({ target }) => target.startsWith("/api/events"));
  expect(sent.filter(({ method, target }) => method !== "GET" || target.includes("snapshots"))).toEqual([]);
});

test("the expanded script covers the window until Escape, which first closes a completion list", async ({
  app,
  events,
  page,
  server,
}) => {
  server.events.add({ name: "Long" });
  await events.open();
  await app.button("Expand script editor height").click();
  await expect
    .poll(() => page.locator(".events-script-field").boundingBox())
    .toEqual({ x: 14, y: 14, width: 1252, height: 832 });
  await events.script.press("Control+s");
  await expect(page.locator(".events-script-field").getByRole("status")).toHaveText("Event saved.");
  await events.finished("Save");
  await events.script.press("Control+End");
  await page.keyboard.press("Control+Space");
  await expect(page.getByRole("listbox", { name: "Completions" })).toBeVisible();
  await page.keyboard.press("Escape");
  await expect(app.button("Restore script editor height")).toBeVisible();
  await page.locator(".events-script-field").click({ position: { x: 5, y: 400 } });
  await page.keyboard.press("Escape");
  await expect(app.button("Expand script editor height")).toBeVisible();

  await events.tab("Classic").click();
  await app.button("Expand script editor height").click();
  await events.tab("Workspace").click();
  await expect(app.button("Expand script editor height")).toBeVisible();
});
