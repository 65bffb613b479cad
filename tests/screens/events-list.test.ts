import { expect, test } from "./support/events";

test.use({ standIn: { world: "demo" } });

test("filters the list and shows it in three styles, and remembers the choices", async ({
  app,
  client,
  events,
  page,
}) => {
  await events.open();
  await expect(events.names).toHaveText(["Chat commands", "Alert staff on reports", "Dice roll"]);
  await expect(events.row("Alert staff on reports").getByRole("img", { name: "Recent failure" })).toBeVisible();
  await app.expectWellFormed();
  await events.list.getByRole("button", { name: "Chat message 3 events 2 warnings" }).click();
  await events.list.getByRole("button", { name: /^Player joined \d/ }).click();
  await expect(events.names).toHaveText(["Welcome message", "Starter tips for newcomers", "Legacy join broadcast"]);

  await events.tab("Comfortable").click();
  await expect(events.row("Raid boss countdown")).toContainText("Unknown type");
  await app.expectWellFormed();
  await app.field("Filter").fill(" DISCORD ");
  await expect(events.names).toHaveText(["Chat commands", "Discord: Player left"]);
  await expect(events.list.locator(".events-list-header .status-pill")).toHaveText("2");
  await app.choose("Event Status", "Disabled");
  await expect(events.list).toContainText("No events match the current filter.");
  await app.field("Filter").fill("");
  await app.choose("Event Status", "Enabled");

  await events.tab("Compact").click();
  const category = events.list.getByRole("combobox", { name: "Event Category" });
  await category.pressSequentially("game");
  await category.press("Enter");
  await expect
    .poll(() => client.commands.load_client_settings())
    .toMatchObject({ eventListViewStyle: "compact", eventStatusFilter: "enabled", eventCategoryFilter: "Game Server" });

  await page.reload();
  await app.expectToast("Operator session restored.");
  await app.goTo("events");
  await expect(events.names).toHaveText(["Page the admins after a crash", "Record the running version"]);
  await category.click();
  await expect(page.getByRole("option", { selected: true })).toHaveText("Game Server");
});

test("a filter that cannot be stored is taken back, a view style stays", async ({ app, events, page }) => {
  await events.open();
  await page.evaluate(() => {
    const { tarnTestInvoke: invoke } = globalThis;
    globalThis.tarnTestInvoke = async (command, args) =>
      command === "save_client_settings" ? { failure: "The disk is full." } : invoke(command, args);
  });
  await events.tab("Compact").click();
  await expect(events.error).toHaveText("The disk is full.");
  await events.error.getByRole("button", { name: "Dismiss" }).click();
  await app.choose("Event Status", "Disabled");
  await expect(events.error).toHaveText("The disk is full.");
  await expect(app.field("Event Status")).toHaveText("Show All");
  await expect(events.tab("Compact")).toHaveAttribute("aria-selected", "true");
});

test("the splitter moves by keyboard and by pointer, and the columns fit at every width", async ({
  events,
  host,
  page,
}) => {
  await events.open();
  const splitter = page.getByRole("separator", { name: "Resize events list" });
  const storedWidths = () =>
    host.callsOf("save_client_settings").map(({ settings }) => Object(settings).eventsListPanelWidth);

  for (const [key, width] of Object.entries({ ArrowRight: 376, Home: 288, ArrowLeft: 288, End: 520 })) {
    await splitter.press(key);
    await expect(splitter).toHaveAttribute("aria-valuenow", String(width));
    expect((await events.list.boundingBox())?.width).toBe(width);
    expect(await events.overflowing(".app-shell-main, .events-pane, .events-list-panel")).toEqual([]);
  }

  const { x = 0, y = 0 } = (await splitter.boundingBox()) ?? {};
  await page.mouse.move(x + 5, y + 50);
  await page.mouse.down();
  await page.mouse.move(x - 95, y + 80, { steps: 5 });
  await expect(page.locator("body")).toHaveClass("events-splitter-resizing");
  await page.mouse.up();
  await expect.poll(storedWidths).toEqual([376, 288, 288, 520, 420]);

  await page.setViewportSize({ width: 1200, height: 720 });
  await expect(splitter).toBeHidden();
});

test("a long list draws the events near the view in every style, and reaches the last one", async ({
  app,
  events,
  page,
  server,
}) => {
  for (let number = 0; number < 400; number++) server.events.add({ name: `Greeting ${number}` });
  await events.open();
  const rows = events.list.locator(".events-row");
  const scroller = events.list.locator(".events-list-scroller");
  const scrollToEnd = () => scroller.evaluate((list) => list.scrollTo(0, list.scrollHeight));
  await events.list.getByRole("button", { name: /^Player joined \d/ }).click();

  for (const style of ["Default", "Comfortable", "Compact"]) {
    await events.tab(style).click();
    await expect(events.row("Greeting 0")).toBeVisible();
    // A card holds some twenty elements, and a server may keep thousands of events.
    expect(await page.locator("body *").count()).toBeLessThan(5_000);
  }
  await events.tab("Comfortable").click();
  const { before, after } = await app.focusLastDrawn(".events-row");
  expect(after).toBeGreaterThan(before);
  await expect.poll(() => scrollToEnd().then(() => rows.count()), { intervals: [50] }).toBeGreaterThan(400);
  await events.select("Greeting 399");

  // The chosen event is drawn wherever it stands, so that the list can show it.
  await events.tab("Default").click();
  await expect(events.row("Greeting 399")).toBeInViewport();
});
