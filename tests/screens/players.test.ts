import type { Page } from "@playwright/test";
import type { PlayerRosterListResponse } from "../../web/bridge/records.generated";
import { expect, test } from "./fixtures";

test.use({ standIn: { world: "running" } });

const row = (page: Page, name: string) => page.locator(".player-row").filter({ hasText: name });
const pressIn = (page: Page, name: string, button: string) =>
  row(page, name).getByRole("button", { name: button, exact: true }).click();
const activity = (page: Page) => page.locator(".player-activity .audit-entry-title strong");

test("the roster says that it is loading until it is in", async ({ app, page, server }) => {
  server.players.add({ name: "Juniper", isOnline: true });
  await app.signIn("dashboard");
  const roster = server.traffic.override("GET /api/players", { hold: true });
  await app.goTo("players");
  await roster.reached;
  await expect(page.getByRole("status").filter({ hasText: "Loading the players roster..." })).toBeVisible();
  await expect(page.getByText("Players appear here after a roster refresh")).toBeHidden();
  const liveData = page.locator(".players-summary").getByText(/^(Connected|Unavailable|Loading\.\.\.)$/);
  await expect(liveData).toHaveText("Loading...");
  // No count reads as a nought, and nothing asks for the refresh that is under way.
  await expect(page.locator(".players-summary")).toHaveText("Live dataLoading...Shown...Online...Banned...");
  await expect(page.getByText("The roster is on its way.")).toBeVisible();
  await app.saveScreenshots("players-loading");
  roster.release();
  await expect(row(page, "Juniper")).toBeVisible();
});

test("kick, ban and unban change the roster and appear in the activity", async ({ app, page, server }) => {
  server.players.add({ name: "Juniper", isOnline: true });
  await app.signIn("players");
  await pressIn(page, "Juniper", "Details");

  await pressIn(page, "Juniper", "Kick");
  await app.field("Message").fill("  ");
  await app.button("Kick player").click();
  await app.expectErrorToast("Enter a message for the player action.");
  await app.field("Message").fill(" Take a break ");
  await app.expectWellFormed();
  await app.button("Kick player").click();
  await app.expectToast("Submitted a kick request for Juniper.");
  await expect(row(page, "Juniper")).toContainText("Offline");
  expect(server.traffic.requestsTo("POST /api/players/:id/kick")).toMatchObject([
    { body: '{"reason":"Take a break"}' },
  ]);

  await pressIn(page, "Juniper", "Ban");
  await app.field("Message").fill("Griefing");
  server.traffic.override("POST /api/players/:id/ban", { status: 403, once: true });
  await app.button("Ban player").click();
  await app.expectErrorToast("Your operator account is not allowed to do that.");
  await expect(app.field("Message")).toHaveValue("Griefing");
  await app.button("Ban player").click();
  await expect(row(page, "Juniper")).toContainText("Banned");

  await pressIn(page, "Juniper", "Unban");
  await app.button("Unban player").click();
  await expect(app.dialog).toBeHidden();
  await expect(activity(page)).toHaveText(["Unbanned Juniper.", "Banned Juniper.", "Kicked Juniper."]);
  await app.expectWellFormed();
});

test("the dialog's button rests until the reload after the action has ended too", async ({ app, page, server }) => {
  server.players.add({ name: "Juniper", isOnline: true });
  await app.signIn("players");
  await pressIn(page, "Juniper", "Kick");
  await app.field("Message").fill("Bye");
  const detail = server.traffic.override("GET /api/players/history/:id", { hold: true });
  await app.button("Kick player").click();
  await detail.reached;
  await expect(app.button("Kick player")).toBeDisabled();
  detail.release();
  await expect(app.dialog).toBeHidden();
});

test("lookups take the history id, actions the row's own", async ({ app, page, server, client }) => {
  const { id } = server.players.add({ name: "Juniper", isOnline: true });
  const roster: PlayerRosterListResponse = await client.commands.list_live_players(
    server.profile,
    server.accessToken(),
  );
  const items = roster.items.map((item) => ({ ...item, playerId: "live/7", historyPlayerId: ` ${id} ` }));
  server.traffic.override("GET /api/players", { body: { ...roster, items } });
  server.traffic.override("POST /api/players/:id/kick", { body: {} });
  await app.signIn("players");
  await pressIn(page, "Juniper", "Kick");
  await app.field("Message").fill("Bye");
  await app.button("Kick player").click();
  await expect(app.dialog).toBeHidden();
  expect(server.traffic.requests.map(({ target }) => target)).toEqual(
    expect.arrayContaining(["/api/players/live%2F7/kick", `/api/players/history/${id}`, `/api/audit?playerId=${id}`]),
  );
});

test("a late detail stays out of another player's row, and a page is appended once", async ({
  app,
  page,
  server,
  host,
}) => {
  server.players.add({ name: "Juniper" });
  const moss = server.players.add({ name: "Moss", priorNames: [{ displayName: "Lichen", observedAt: "2026-01-01" }] });
  server.auditTrail.pageSize = 1;
  for (const summary of ["First", "Second", "Third"])
    server.auditTrail.add({ actor: null, action: "player.note", summary, target: moss.id });
  await app.signIn("players");

  const late = server.traffic.override("GET /api/players/history/:id", { hold: true, once: true });
  await pressIn(page, "Juniper", "Details");
  await late.reached;
  await pressIn(page, "Moss", "Details");
  await expect(activity(page)).toHaveText(["Third"]);
  late.release();
  await expect.poll(() => host.callsOf("list_audit_events")).toHaveLength(2);

  const more = server.traffic.override("GET /api/audit", { hold: true });
  await app.button("Load more player audit").dblclick();
  more.release();
  await expect(activity(page)).toHaveText(["Third", "Second"]);
  await app.button("Load more player audit").click();
  await expect(activity(page)).toHaveText(["Third", "Second", "First"]);
  await expect(page.locator(".player-detail")).toContainText("Lichen");

  server.emit({ type: "audit.created", event: { id: "x", summary: "Someone else's", target: "other" } });
  server.emit({ type: "audit.created", event: { id: "y", summary: "Live", target: moss.id, actorLabel: {} } });
  server.emit({ type: "players.history_updated", player: { playerId: moss.id, latestPlatformId: "xbox_9" } });
  await expect(page.locator(".player-detail")).toContainText("xbox_9");
  await expect(activity(page)).toHaveText(["Live", "Third", "Second", "First"]);
});

test("odd names are shown as text and break no layout", async ({ app, page, server, host }) => {
  const names = ['<img src=x onerror="throw 1">', "\u202eלהקת הזאבים", "W".repeat(200)];
  for (const name of names) server.players.add({ name, isOnline: true, platformId: " STEAM_0042 " });
  await app.signIn("players");
  await expect(page.getByRole("rowheader")).toHaveText(names);
  await page.getByRole("link", { name: "STEAM_0042" }).first().click();
  await expect.poll(() => host.callsOf("open_external_url")).toEqual([{ url: expect.stringMatching(/\/0042$/) }]);

  await pressIn(page, "WWW", "Details");
  await expect(page.getByText("No prior names recorded yet.")).toBeVisible();
  await app.expectWellFormed();
  await page.setViewportSize({ width: 1080, height: 720 });
  expect(await page.locator(".players-table-frame").evaluate((box) => box.scrollWidth - box.clientWidth)).toBe(0);
  await pressIn(page, "WWW", "Ban");
  await app.expectWellFormed();
});

test("a long roster is filtered as a whole, and scrolls to its end", async ({ app, page, server }) => {
  for (let number = 1; number <= 200; number++)
    server.players.add({ name: `Player ${number}`, isBanned: number > 198 });
  await app.signIn("players");
  await app.button("Show filters").click();
  await app.choose("Ban state", "Banned only");
  await expect(page.getByRole("rowheader")).toHaveText(["Player 199", "Player 200"]);
  await app.field("Player name or ID").fill("nobody");
  await expect(page.getByText("No players match the current filters.")).toBeVisible();

  await app.button("Reset filters").click();
  const scrollToEnd = () => page.locator(".app-shell-main").evaluate((main) => main.scrollTo(0, main.scrollHeight));
  await expect.poll(() => scrollToEnd().then(() => page.getByRole("rowheader").count())).toBe(200);
});

test("the roster follows the game server's status, and the audit page opens a player", async ({
  app,
  page,
  server,
}) => {
  server.players.add({ name: "Juniper", isOnline: true });
  await app.signIn("players");
  await pressIn(page, "Juniper", "Ban");
  await app.field("Message").fill("Griefing");
  await app.button("Ban player").click();
  await expect(app.dialog).toBeHidden();
  server.runtime.stop();
  await expect(page.getByText("Live roster unavailable.")).toBeVisible();

  await app.goTo("audit");
  await app.button("Open in Players").click();
  await app.expectRoute("players");
  await expect.poll(() => server.traffic.requestsTo("GET /api/players/history/:id")).toHaveLength(2);
});

test("a roster that could not be loaded says so, and loads again on the next visit and the server's return", async ({
  app,
  page,
  server,
}) => {
  const liveData = page.locator(".players-summary").getByText(/^(Connected|Unavailable)$/);
  const emptyRoster = page.getByText("Players appear here after a roster refresh");
  server.players.add({ name: "Juniper", isOnline: true });
  server.traffic.override("GET /api/players", { status: 500, once: true });
  await app.signIn("players");
  await expect(page.getByText("The TARN server could not complete that request right now.").first()).toBeVisible();
  await expect(emptyRoster).toBeHidden();
  await expect(liveData).toHaveText("Unavailable");
  await app.expectWellFormed();

  await app.goTo("dashboard");
  await app.goTo("players");
  await expect(row(page, "Juniper")).toBeVisible();
  await expect(liveData).toHaveText("Connected");

  server.listener.goAway();
  await expect(app.banner).toContainText("Live updates reconnecting");
  await app.button("Refresh players").click();
  await expect(page.getByText("Roster not refreshed.")).toBeVisible();
  await expect(row(page, "Juniper")).toBeVisible();
  await expect(liveData).toHaveText("Unavailable");
  await app.expectWellFormed();

  server.players.add({ name: "Rowan", isOnline: true });
  server.listener.comeBack();
  await expect(row(page, "Rowan")).toBeVisible();
  await expect(page.getByText("Roster not refreshed.")).toBeHidden();
  await expect(liveData).toHaveText("Connected");
});

test("a roster load that meets an expired session renews it without a word", async ({ app, host, page, server }) => {
  server.players.add({ name: "Juniper", isOnline: true });
  await app.signIn();
  const renewals = () => server.traffic.requestsTo("POST /api/auth/refresh").length;
  const before = renewals();
  server.sessions.expireAccessTokens();
  const refused = server.traffic.nextRequest("GET /api/players");
  await app.goTo("players");
  await refused;
  await host.settled();
  await expect(page.getByText(/session_invalid/)).toHaveCount(0);
  await expect.poll(renewals).toBe(before + 1);
  await expect(row(page, "Juniper")).toBeVisible();
});

test("a roster load that meets a session that cannot be renewed ends it", async ({ app, page, server }) => {
  await app.signIn();
  server.sessions.revoke();
  await app.goTo("players");
  await app.expectErrorToast("The saved operator session expired while loading the players roster.");
  await expect(app.banner).toContainText("Sign-in required");
  await expect(page.getByText(/session_invalid/)).toHaveCount(0);
});

test("a long run of prior names draws those near the view, and scrolls to the first taken", async ({
  app,
  page,
  server,
}) => {
  const priorNames = Array.from({ length: 2_000 }, (_, number) => ({
    displayName: `Name ${number}`,
    observedAt: new Date(Date.UTC(2026, 0, 1, 0, number)).toISOString(),
  }));
  server.players.add({ name: "Moss", priorNames });
  await app.signIn("players");
  await pressIn(page, "Moss", "Details");
  const names = page.locator(".player-prior-name");
  await expect(names.first()).toContainText("Name 0");
  // A player who is renamed again and again has a name for each time.
  expect(await page.locator("body *").count()).toBeLessThan(5_000);
  const scrollToEnd = () => page.locator(".app-shell-main").evaluate((main) => main.scrollTo(0, main.scrollHeight));
  await expect.poll(() => scrollToEnd().then(() => names.count()), { intervals: [50] }).toBe(2_000);
  await expect(names.last()).toContainText("Name 1999");
});
