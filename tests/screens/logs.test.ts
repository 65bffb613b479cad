import type { Page } from "@playwright/test";
import type { StandIn } from "../../tools/stand-in-server";
import { expect, test } from "./fixtures";
import { distanceFromEnd, expectAtEnd, heapInUse, lineInSight, wheelToNextPart } from "./support/output";

const readRoute = "GET /api/logs/:id";
const emptyListText = "Sign in and load logs after saving a server install folder.";

const content = (page: Page) => page.getByRole("region", { name: "Selected log content" });
const text = (page: Page) => page.getByRole("region", { name: "Log lines" });
const files = (page: Page) => page.getByRole("region", { name: "Log files" }).getByRole("listitem");
const open = (page: Page, name: string) => files(page).filter({ hasText: name }).getByRole("button").click();

function arrangeLogs({ logs }: StandIn, activeContent: string) {
  logs.files = [];
  logs.add({ name: "Old.log", content: "old news\n" });
  logs.add({ name: "Empty.log" });
  return logs.add({ name: "Pal.log", isActive: true, content: activeContent }).id;
}

const tail = (server: StandIn, logId: string, content: string) =>
  server.emit({ type: "logs.tail_chunk", logId, content });

/** Lines of 100 characters. */
const numberedLines = (from: number, count: number) =>
  Array.from({ length: count }, (_, index) => `${`line ${from + index} `.padEnd(99, ".")}\n`).join("");

test("the active log opens by itself, follows its tail on any page, and is searched", async ({ app, page, server }) => {
  const logId = arrangeLogs(server, "Saved.\r\n");
  await app.signIn("dashboard");
  tail(server, logId, "<b>Zoë</b> joined 😀\n");
  tail(server, "another", "not of this log\n");
  server.emit({ type: "logs.tail_chunk", logId, content: 7 });
  await app.goTo("logs");
  await expect(text(page)).toHaveText("Saved. <b>Zoë</b> joined 😀");
  await expect(content(page)).toContainText(/32 bytes.*following active log.*search not active.*the current end/s);
  await expect(files(page).last()).toContainText(/Pal\.log — selectedReopen.*32 bytes/);
  await app.expectWellFormed();

  await app.field("Search selected log content").fill(" ZOË ");
  await expect(content(page).getByText("1 matching line", { exact: true })).toBeVisible();
  await app.field("Show only matching lines for the selected log search").check();
  tail(server, logId, "Saved.\nZoë left\n");
  await expect(text(page)).toHaveText("<b>Zoë</b> joined 😀 Zoë left");
  await expect.poll(() => text(page).textContent()).toBe("<b>Zoë</b> joined 😀\nZoë left");
  await app.field("Search selected log content").fill("nobody");
  await expect(content(page)).toContainText("0 matching lines(no matching lines in the current log chunk)");

  await server.listener.goAway();
  await expect(content(page)).toContainText("active log not currently streaming");
});

test("logs are filtered, opened and refreshed, and a failure leaves what is shown", async ({ app, page, server }) => {
  arrangeLogs(server, "news\n");
  await app.storeSettings({ autoOpenActiveLog: false });
  await app.signIn("logs");
  await expect(files(page)).toHaveCount(3);
  await expect(text(page)).toBeHidden();

  await open(page, "Empty.log");
  await app.expectToast("Log opened.");
  await expect(content(page)).toContainText(/saved log snapshot.*\(empty log chunk\)This chunk reached the end of/);
  await app.field("Filter logs").fill(" LOGS\\OLD ");
  await expect(files(page)).toHaveCount(1);
  await open(page, "Old.log");
  await expect(text(page)).toHaveText("old news");
  await app.field("Filter logs").fill("nothing");
  await expect(page.getByText("No logs match the current filter.")).toBeVisible();

  server.traffic.override(readRoute, { status: 500, body: { code: "x", message: "File locked." }, once: true });
  await app.button("Open active log").click();
  await app.expectErrorToast("File locked.");
  await app.button("Refresh logs").click();
  await app.expectToast("Log list refreshed.");
  await expect(text(page)).toHaveText("old news");

  server.logs.files.shift();
  await app.button("Refresh logs").click();
  await expect(text(page)).toHaveText("news");
  server.logs.files = [];
  await app.button("Refresh logs").click();
  await expect(page.getByText(emptyListText)).toBeVisible();
  await expect(text(page)).toBeHidden();
});

test("a truncated log is read on without a gap and without a section twice", async ({ app, page, server, host }) => {
  const logId = arrangeLogs(server, "first\n");
  const cursor = "a b&c=d+e/f#?%";
  const section = (content: string, nextCursor: string | null) => ({
    body: { logId, content, truncated: nextCursor !== null, nextCursor },
  });
  server.traffic.override(readRoute, { ...section("first, ", cursor), once: true });
  await app.signIn("logs");
  tail(server, logId, "far ahead\n");
  await expect(content(page)).toContainText(/16 bytes.*first, This chunk was truncated\./);

  const second = server.traffic.override(readRoute, { ...section("second, ", "next"), hold: true });
  await app.button("Load next chunk").dblclick();
  await expect.poll(() => server.traffic.requestsTo(readRoute).length).toBe(3);
  expect(new URL((await second.reached).target, server.baseUrl).searchParams.get("cursor")).toBe(cursor);
  second.release();
  await app.expectToast("Loaded the next section of the log.");
  await host.settled();

  server.traffic.override(readRoute, section("third, ", null));
  await app.button("Load next chunk").click();
  await expect(app.button("Load next chunk")).toBeHidden();
  tail(server, logId, "live");
  await expect(text(page)).toHaveText("first, second, third, live");
});

test("the next section waits below the reader's place", async ({ app, page, server, host }) => {
  arrangeLogs(server, numberedLines(1, 300));
  await app.signIn("logs");
  await expect(text(page)).toHaveJSProperty("scrollTop", 0);
  await text(page).press("End");
  await expectAtEnd(text(page));
  await host.settled();
  const beingRead = await lineInSight(text(page));
  await app.button("Load next chunk").click();
  await expect(text(page)).toContainText("line 300 ");
  expect(await distanceFromEnd(text(page))).toBeGreaterThan(1000);
  expect(await lineInSight(text(page))).toBe(beingRead);
});

test("a long tail drops its oldest lines, but not the place or selection", async ({ app, page, server, host }) => {
  const logId = arrangeLogs(server, "");
  const lastBlock = text(page).locator("span").last();
  const dropped = page.getByText("The oldest lines were dropped");
  await app.signIn("logs");
  for (let from = 1; from < 49_000; from += 1000) tail(server, logId, numberedLines(from, 1000));
  await expect(lastBlock).toContainText("line 49000 ");
  await expectAtEnd(text(page));
  await expect(dropped).toBeHidden();

  await lastBlock.selectText();
  const selection = () => page.evaluate(() => String(getSelection()).slice(0, 500));
  const selected = await selection();
  expect(selected).toContain("line 48");
  await text(page).evaluate((box) => box.scrollBy(0, -3000));
  await host.settled();
  const beingRead = await lineInSight(text(page));
  expect(beingRead).toMatch(/^line 48\d+ /);

  tail(server, logId, numberedLines(49_001, 3000));
  await expect(lastBlock).toContainText("line 52000 ");
  await expect(dropped).toBeVisible();
  await expect(text(page).locator("span").first()).toHaveText(/^line [12]\d{3} /);
  await expect.poll(() => lineInSight(text(page))).toBe(beingRead);
  expect(await selection()).toBe(selected);
});

test("a tail chunk of many megabytes keeps no more of itself than the view shows", async ({ app, page, server }) => {
  const logId = arrangeLogs(server, "");
  await app.signIn("logs");
  const heap = await heapInUse(page);
  tail(server, logId, numberedLines(1, 400_000));
  await expect(text(page).locator("span").last()).toContainText("line 400000 ");
  await expect(page.getByText("The oldest lines were dropped")).toBeVisible();
  expect(await text(page).evaluate((box) => box.textContent?.length)).toBeLessThan(5_100_000);
  // The 40 million characters of the chunk would be held by the views that the kept lines are cut from.
  expect(await heapInUse(page)).toBeLessThan(heap + 15_000_000);
});

test("an empty list is loaded quietly, once for each state of the logs", async ({ app, page, server, host }) => {
  server.logs.files = [];
  await app.signIn("dashboard");
  const failing = server.traffic.override("GET /api/logs", { status: 500, body: "down" });
  for (const route of ["logs", "dashboard", "logs"]) await app.goTo(route);
  await expect(page.getByText(emptyListText)).toBeVisible();
  await host.settled();
  expect(host.callsOf("list_managed_logs")).toHaveLength(2);
  await expect(app.toast.getByRole("alert")).toBeHidden();

  failing.release();
  arrangeLogs(server, "at last\n");
  server.emit({ type: "server.capabilities_changed", capabilities: { managedLogs: { status: "just available" } } });
  await expect(text(page)).toHaveText("at last");
});

test("a long list of log files draws those near the view, scrolls to its end, and filters all", async ({
  app,
  page,
  server,
}) => {
  for (let number = 0; number < 400; number++) server.logs.add({ name: `server-${number}.log` });
  await app.signIn("logs");
  await expect(files(page).first()).toBeVisible();
  // Each file holds some thirty elements: a folder of thousands of logs, drawn whole, would hold the window.
  expect(await page.locator("body *").count()).toBeLessThan(5_000);
  await app.expectWellFormed();

  // Nearing the last file drawn, the reader stays on the file being read while the next ones are drawn below it.
  const list = page.getByRole("region", { name: "Log files" });
  const { before, after, drawn } = await wheelToNextPart(page, list);
  expect({ moved: after - before <= 2, drawn }).toEqual({ moved: true, drawn: 60 });

  const scrollToEnd = () => list.evaluate((region) => region.scrollTo(0, region.scrollHeight));
  await expect.poll(() => scrollToEnd().then(() => files(page).count()), { intervals: [50] }).toBe(400);

  await app.field("Filter logs").fill("server-399.");
  await expect(files(page)).toHaveCount(1);
  await expect(files(page)).toContainText("server-399.log");
});
