import type { Page } from "@playwright/test";
import type { StandIn } from "../../tools/stand-in-server";
import { expect, test } from "./fixtures";
import { heapInUse } from "./support/output";

const list = (page: Page) => page.getByRole("region", { name: "Audit events" });
const summaries = (page: Page) => list(page).locator("strong");

const note = (server: StandIn, summary: string) => server.auditTrail.add({ actor: null, action: "note", summary });

/** Replaces the trail by "Entry 1" (the newest) to "Entry `count`", without a live event. */
function arrangeTrail(server: StandIn, count: number) {
  server.auditTrail.entries = Array.from({ length: count }, (_, index) => ({
    id: `a b&c=${index + 1}+/#?`,
    occurredAt: "2026-03-01T11:30:00Z",
    actorType: "system",
    actorLabel: "system",
    action: "note",
    target: "",
    relatedPlayer: null,
    summary: `Entry ${index + 1}`,
    detail: null,
  }));
  return server.auditTrail.entries;
}

test("the trail is loaded on request and paged, also after a failure", async ({ app, page, server }) => {
  await app.signIn("audit");
  await expect(page.getByText("Load activity history to review sign-in, runtime, install,")).toBeVisible();
  expect(server.traffic.requestsTo("GET /api/audit")).toEqual([]);

  arrangeTrail(server, 3);
  server.auditTrail.pageSize = 2;
  await app.button("Refresh audit log").click();
  await app.expectToast("Activity history loaded.");
  await expect(list(page).getByRole("listitem").first().getByRole("definition")).toHaveText([
    "3/1/2026, 12:30:00 PM",
    "System",
    "n/a",
    "n/a",
    "n/a",
  ]);

  server.traffic.override("GET /api/audit", { status: 500, body: { code: "x", message: "Disk asleep." }, once: true });
  await app.button("Load more").click();
  await app.expectErrorToast("Disk asleep.");
  await expect(summaries(page)).toHaveText(["Entry 1", "Entry 2"]);

  await app.button("Load more").click();
  await app.expectToast("Loaded more activity history.");
  await expect(summaries(page)).toHaveText(["Entry 1", "Entry 2", "Entry 3"]);
  await expect(app.button("Load more")).toBeHidden();

  await app.button("Refresh audit log").click();
  await expect(summaries(page)).toHaveText(["Entry 1", "Entry 2"]);
});

test("an entry appears once, and a page that comes late is dropped", async ({ app, page, server, host }) => {
  await app.signIn("audit");
  const entries = arrangeTrail(server, 6);
  server.auditTrail.pageSize = 2;
  await app.button("Refresh audit log").click();
  await expect(summaries(page)).toHaveText(["Entry 1", "Entry 2"]);
  server.emit({ type: "audit.created", event: entries[3] });
  server.emit({ type: "audit.created", event: { ...entries[1], summary: "Entry 2, corrected" } });
  await expect(summaries(page)).toHaveText(["Entry 2, corrected", "Entry 4", "Entry 1"]);

  const late = server.traffic.override("GET /api/audit", { hold: true, once: true });
  await app.button("Load more").click();
  await late.reached;
  await app.button("Load more").click();
  await expect(summaries(page)).toHaveText(["Entry 2, corrected", "Entry 4", "Entry 1", "Entry 3"]);
  await app.button("Load more").click();
  await expect(app.button("Load more")).toBeHidden();

  late.release();
  await host.settled();
  await expect(summaries(page)).toHaveCount(6);
  await expect(app.button("Load more")).toBeHidden();
});

test("live entries arrive on any page, as text, and can be filtered", async ({ app, page, server }) => {
  await app.signIn("dashboard");
  const latestDisplayName = "<img src=x onerror=alert(1)>";
  const relatedPlayer = { playerId: "p-7", latestDisplayName, latestPlatformId: null, lastKnownOnline: true };
  const kick = { action: "player.kicked", summary: "<b>Kicked</b>", detail: "x".repeat(400), relatedPlayer };
  server.emit({ type: "audit.created", event: null });
  server.emit({ type: "audit.created", event: { id: "odd", summary: "Odd", detail: {}, relatedPlayer: 7 } });
  server.auditTrail.add({ actor: server.owner, ...kick });

  await app.goTo("audit");
  await expect(summaries(page)).toHaveText(["<b>Kicked</b>", "Odd"]);
  await expect(list(page)).toContainText(`${latestDisplayName} (p-7, online)`);
  await expect(app.button("Load more")).toBeHidden();
  await app.expectWellFormed();

  await app.field("Show only events linked to a player").check();
  await expect(summaries(page)).toHaveText(["<b>Kicked</b>"]);
  await app.field("Filter audit events").fill("odd");
  await expect(page.getByText("No audit events match the current filter.")).toBeVisible();
  await app.field("Filter audit events").fill("");
  await app.button("Open in Players").click();
  await app.expectRoute("players");
});

test("new entries show at the top, but do not move what is being read", async ({ app, page, server, host }) => {
  await app.signIn("audit");
  arrangeTrail(server, 25);
  await app.button("Refresh audit log").click();
  await expect(summaries(page)).toHaveCount(25);
  note(server, "Seen at once");
  await expect(page.getByText("Seen at once")).toBeInViewport();

  const beingRead = page.getByText("Entry 15", { exact: true });
  await beingRead.scrollIntoViewIfNeeded();
  await host.settled();
  const top = () => beingRead.evaluate((element) => element.getBoundingClientRect().top);
  const place = await top();
  for (const summary of ["One", "Two", "Three"]) note(server, summary);
  await expect(summaries(page)).toHaveCount(29);
  await expect.poll(async () => Math.abs((await top()) - place)).toBeLessThan(2);
});

test("live entries keep the newest thousand, and a refresh brings the paging back", async ({ app, page, server }) => {
  await app.signIn("audit");
  arrangeTrail(server, 30);
  await app.button("Refresh audit log").click();
  await expect(summaries(page)).toHaveCount(25);
  const live = (from: number, to: number) => {
    for (let index = from; index <= to; index++) note(server, `Live ${index}`);
  };

  live(1, 975);
  await expect(summaries(page).first()).toHaveText("Live 975");
  await expect(summaries(page)).toHaveCount(1000);
  await expect(app.button("Load more")).toBeVisible();

  // Past the thousandth, the oldest go, and with them the page that would follow them.
  live(976, 1005);
  await expect(summaries(page).first()).toHaveText("Live 1005");
  await expect(summaries(page)).toHaveCount(1000);
  await expect(summaries(page).last()).toHaveText("Live 6");
  await expect(app.button("Load more")).toBeHidden();
  const trimmed = page.getByRole("note").filter({ hasText: "Only the newest 1,000 entries are kept here." });
  await expect(trimmed).toContainText("Refresh audit log to page through the history again.");

  await app.button("Refresh audit log").click();
  await app.expectToast("Activity history loaded.");
  await expect(summaries(page)).toHaveCount(25);
  await expect(summaries(page).last()).toHaveText("Live 981");
  await expect(trimmed).toBeHidden();
  await app.button("Load more").click();
  await expect(summaries(page)).toHaveCount(50);
});

test("a page longer than the thousand that are kept is cut to its newest, as live entries are", async ({
  app,
  page,
  server,
}) => {
  await app.signIn("audit");
  arrangeTrail(server, 5000);
  server.auditTrail.pageSize = 5000;
  await app.button("Refresh audit log").click();
  await app.expectToast("Activity history loaded.");
  await expect(summaries(page)).toHaveCount(1000);
  await expect(summaries(page).last()).toHaveText("Entry 1000");
  await expect(
    page.getByRole("note").filter({ hasText: "Only the newest 1,000 entries are kept here." }),
  ).toBeVisible();
  await expect(app.button("Load more")).toBeHidden();
});

test.describe("with the game server running", () => {
  test.use({ standIn: { world: "running" } });

  test("what the stream missed in an outage is marked once in the console and the audit, and a refresh brings it", async ({
    app,
    page,
    server,
  }) => {
    const gap = /^Live updates were down from \d+\/\d+\/\d{4}, [\d:]+ [AP]M to \d+\/\d+\/\d{4}, [\d:]+ [AP]M\. /;
    const lines = page.getByRole("region", { name: "Console lines" }).locator("pre > span");
    const outage = async (during: () => void) => {
      server.listener.goAway();
      await expect(app.banner).toContainText("Live updates reconnecting");
      during();
      server.listener.comeBack();
      await expect(app.banner).toBeHidden();
    };

    await app.signIn("console");
    server.console.print("rcon", "Before the outage");
    note(server, "Before the outage");
    await expect(lines).toHaveText([/Before the outage/]);
    // Two outages with nothing between them: each is a line of its own, with its own times.
    await outage(() => {
      server.console.print("rcon", "During the outage");
      note(server, "During the outage");
    });
    await outage(() => {});
    server.console.print("rcon", "After the outage");
    note(server, "After the outage");
    await expect(lines).toHaveText([/Before the outage/, gap, gap, /After the outage/]);
    await expect(lines.nth(1)).toContainText("Console lines sent meanwhile may be missing.");
    await app.expectWellFormed();
    await app.saveScreenshots("console-gap");

    await app.goTo("audit");
    const ours = list(page)
      .getByRole("listitem")
      .filter({ hasText: /the outage|Live updates were down/ });
    await expect(ours).toHaveText([/After the outage/, gap, gap, /Before the outage/]);
    await expect(ours.nth(1)).toContainText(
      "Entries recorded meanwhile may be missing: Refresh audit log brings them.",
    );
    await app.expectWellFormed();
    await app.saveScreenshots("audit-gap");

    await app.button("Refresh audit log").click();
    await expect(ours).toHaveText([/After the outage/, /During the outage/, /Before the outage/]);

    // The console's whole state, as a command's progress sends it, holds the lines that the outage kept away.
    await app.goTo("console");
    await app.field("Freeform console command").fill("Info");
    await app.button("Queue command").click();
    await expect(lines.filter({ hasText: "Welcome to" })).toHaveCount(1);
    await expect(lines.filter({ hasText: /the outage|Live updates were down/ })).toHaveText([
      /Before the outage/,
      /During the outage/,
      /After the outage/,
    ]);
  });
});

test("texts of megabytes are kept and drawn as their start, with a note of what was left out", async ({
  app,
  page,
  server,
}) => {
  const huge = (mark: string) => `${mark} ${"y".repeat(2_000_000)} end`;
  server.auditTrail.add({ actor: null, action: "note", summary: "Listed.", detail: huge("listed") });
  await app.signIn("audit");
  await app.button("Refresh audit log").click();
  await app.expectToast("Activity history loaded.");
  server.auditTrail.add({ actor: null, action: huge("action"), summary: huge("live") });
  await expect(summaries(page)).toHaveText([
    /^live y+… 1,980,009 more characters not shown$/,
    "owner signed in.",
    "Listed.",
  ]);
  await expect(list(page)).toContainText(/action y+… 1,980,011 more characters not shown/);
  await expect(list(page)).toContainText(/listed y+… 1,980,011 more characters not shown/);
  expect(await list(page).evaluate((box) => box.textContent?.length)).toBeLessThan(100_000);
  const heap = await heapInUse(page);
  for (let number = 0; number < 10; number++) note(server, huge(`entry ${number}`));
  await expect(summaries(page)).toHaveCount(13);
  expect(await heapInUse(page)).toBeLessThan(heap + 10_000_000);
});
