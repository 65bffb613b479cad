import { expect, test } from "./support/events";

test.use({ standIn: { world: "demo" } });

const card = ".event-entry";
const nothingMatches = "No reference content matches the current search or filters.";

test("one search, reached by Ctrl+K, narrows every section", async ({ app, events, page }) => {
  await events.open();
  await events.tab("Problems").click();
  await page.keyboard.press("Control+k");
  await expect(app.field("Search reference")).toBeFocused();
  const section = page.locator(".reference-section");
  await expect(section).toContainText("wait(milliseconds) in KV.v1 suspends only the current script instance");
  await app.expectWellFormed();

  await page.keyboard.type(" ROSTER ");
  const found = {
    Overview: ["Objects & dot notation quick reference", "Discord status quick reference"],
    "Event variables": ["$player"],
    Functions: ["getLivePlayerRoster()"],
  };
  for (const [tab, titles] of Object.entries(found)) {
    await events.tab(tab).click();
    await expect(section.locator("strong")).toHaveText(titles);
    await app.expectWellFormed();
  }
  await expect(section).toContainText("SET local.count = local.roster.count");
  for (const tab of ["Global variables", "Templates", "Shared state"]) {
    await events.tab(tab).click();
    await expect(section).toContainText(nothingMatches);
  }
});

test("variables follow the availability, the script version and the category", async ({ app, events, page }) => {
  await events.open();
  await events.tab("Event variables").click();
  const names = page.locator(".reference-section strong");
  const category = page.getByRole("combobox", { name: "Event variable category" });
  await expect(names).toHaveText(["$players_online", "$player", "$player_name", "$chat_content", "$chat_channel"]);
  await app.choose("Event variable category", "Player");
  await expect(names).toHaveText(["$player", "$player_name"]);

  await app.choose("Availability filter", "When available only");
  await expect(names).toHaveText(["$players_online", "$chat_channel"]);
  await app.choose("Availability filter", "Always available only");
  await expect(names).toHaveText(["$player", "$player_name", "$chat_content"]);

  await app.choose("Event variable category", "Player");
  await events.tab("Overview").click();
  await events.tab("Event variables").click();
  await expect(category).toHaveText("Player");
  await events.list.getByRole("button", { name: /^Player left/ }).click();
  await events.select("Discord: Player left");
  await expect(category).toHaveText("All");
});

test("an entry is expanded, inserted and copied", async ({ app, context, events, page }) => {
  await context.grantPermissions(["clipboard-read", "clipboard-write"]);
  await events.open();
  await events.tab("Event variables").click();
  const player = page.locator(card).filter({ has: app.button("Copy $player") });
  await expect(app.button("Expand")).toHaveCount(1);
  await app.button("Expand").click();
  await player.getByText("$player.level", { exact: true }).click();

  await events.script.press("Control+a");
  await player.getByRole("button", { name: "Insert at cursor" }).click();
  await events.tab("Functions").click();
  await page.locator(card, { hasText: "upper(text)" }).getByRole("button", { name: "Insert at cursor" }).click();
  await events.expectScript("$playerupper()");
  await expect(events.script).toBeFocused();

  await app.button("Copy upper signature").click();
  await expect(page.getByRole("tooltip")).toHaveText("Copied");
  expect(await page.evaluate(() => navigator.clipboard.readText())).toBe("upper(text)");
  await expect(page.getByRole("tooltip")).toHaveText("Copy");
  await page.evaluate(() => Object.assign(navigator.clipboard, { writeText: () => Promise.reject(new Error("no")) }));
  await app.button("Copy upper signature").click();
  await expect(page.getByRole("tooltip")).toHaveText("Copy failed");

  await events.tab("Classic").click();
  await events.tab("Reference").click();
  await events.tab("Functions").click();
  await expect(app.button("Copy upper signature")).toBeVisible();
  await expect(app.button("Insert at cursor")).toHaveCount(0);
});

test("a template replaces a script only with consent, or starts a draft", async ({ app, events, host }) => {
  await events.open();
  await events.tab("Templates").click();
  await app.expectWellFormed();
  host.answerNextDialog(false);
  await app.button("Use").first().click();
  await host.settled();
  await expect(events.action("Revert")).toBeDisabled();

  await events.script.press("Control+a");
  await events.script.press("Delete");
  await app.button("Use").first().click();
  await expect(events.info).toHaveText('Applied template "Log help requests".');
  await expect(events.script).toContainText('IF starts_with(lower(local.message), "!help") THEN');
  expect(host.callsOf("plugin:dialog|message")).toMatchObject([
    { message: 'Replace the current script with "Log help requests"?' },
  ]);

  host.answerNextDialog(true);
  await app.button("Create draft").last().click();
  await expect(app.field("Event name")).toHaveValue("New Discord alert for suspicious chat");
});

test("unsetting a shared global asks first, and keeps the unsaved event", async ({
  app,
  events,
  host,
  page,
  server,
}) => {
  const global = { name: "a b/c", kind: "string", displayValue: "", updatedAt: "2026-03-14T19:02:11Z" };
  server.events.library.globals = [global];
  await events.open();
  await app.field("Event name").fill("Unsaved");
  await events.tab("Shared state").click();
  await expect(page.locator(".reference-section")).toContainText("(empty)");
  host.answerNextDialog(false);
  await app.button("Unset").click();
  await host.settled();
  expect(server.events.library.globals).toEqual([global]);

  server.traffic.override("DELETE /api/events/globals/:name", { status: 500, body: { message: "Busy." }, once: true });
  host.answerNextDialog(true);
  await app.button("Unset").click();
  await expect(events.error).toHaveText("Busy.");
  host.answerNextDialog(true);
  await app.button("Unset").click();
  await expect(events.info).toHaveText('Unset shared global "a b/c".');
  await expect(page.getByText("No shared globals are set yet.")).toBeVisible();
  await expect(app.field("Event name")).toHaveValue("Unsaved");
});

test("a viewer reads the reference and the functions, and can change nothing", async ({
  app,
  events,
  page,
  server,
}) => {
  await events.open(server.directory.addUserWith(["events.view"]));
  const changing = page.getByRole("button", { name: /^(Insert|Use$|Create|Unset|Edit$|New |Import)/ });
  for (const tab of ["Global variables", "Templates", "Shared state", "Custom Functions"]) {
    await events.tab(tab).click();
    await expect(page.locator(`${card}:visible`).first()).toBeVisible();
    await expect(changing).toHaveCount(0);
  }
  await app.goTo("events-import-review");
  await expect(page.getByText("Your operator account is not allowed to manage Events.")).toBeVisible();
});

test("a long list of shared globals draws those near the view, and reaches the last one", async ({
  app,
  events,
  page,
  server,
}) => {
  const global = (number: number) => ({ name: `counter${number}`, kind: "number", displayValue: `${number}` });
  server.events.library.globals = Array.from({ length: 400 }, (_, number) => ({
    ...global(number),
    updatedAt: "2026-03-14T19:02:11Z",
  }));
  await events.open();
  await events.tab("Shared state").click();
  const cards = page.locator(".reference-section .event-entry");
  await expect(cards.first()).toContainText("counter0");
  // A card holds some fifteen elements, and the server keeps whatever the scripts set.
  expect(await page.locator("body *").count()).toBeLessThan(5_000);
  const { before, after } = await app.focusLastDrawn(".reference-section .event-entry button");
  expect(after).toBeGreaterThan(before);

  const revealLast = () => cards.last().evaluate((card) => card.scrollIntoView());
  await expect.poll(() => revealLast().then(() => cards.count()), { intervals: [50] }).toBe(400);
  await expect(cards.last()).toContainText("counter399");
});
