import type { Page } from "@playwright/test";
import type { StandIn } from "../../tools/stand-in-server";
import type { ConsoleJobSummary } from "../../web/bridge/records.generated";
import { expect, test } from "./fixtures";
import { expectAtEnd, heapInUse, lineInSight, wheelToNextPart } from "./support/output";

test.use({ standIn: { world: "running", pace: "manual" } });

const submitRoute = "POST /api/console/command";
const draft = "Freeform console command";

const output = (page: Page) => page.getByRole("region", { name: "Console lines" });
const jobs = (page: Page) => page.getByRole("region", { name: "Console jobs" }).getByRole("listitem");
const facts = (page: Page) => page.locator(".console-facts").getByRole("definition");

const job = (fields: Partial<ConsoleJobSummary>) => ({
  jobId: "job-1",
  command: "Save",
  state: "queued",
  summary: "Save",
  submittedBy: "mira",
  queuedAt: "2026-03-01T11:30:00Z",
  updatedAt: "2026-03-01T11:30:00Z",
  latestMessage: "Waiting.",
  ...fields,
});

function print(server: StandIn, from: number, to: number) {
  for (let number = from; number <= to; number++) server.console.print("server", `line ${number}.`);
}

test("commands are queued, run in turn and answered in the output", async ({ app, page, server }) => {
  await app.signIn("console");
  await app.field(draft).fill("  \n");
  await expect(app.button("Queue command")).toBeDisabled();

  await app.field(draft).fill("  Broadcast <b>hello</b>\n");
  await app.button("Queue command").click();
  await app.expectToast("Console command started.");
  await expect(app.field(draft)).toHaveValue("");
  await expect(app.field(draft)).toBeFocused();
  await app.field(draft).fill("Save");
  await app.button("Queue command").click();
  await app.expectToast("Console command queued.");

  expect(server.traffic.requestsTo(submitRoute)[0]?.body).toBe('{"command":"Broadcast <b>hello</b>"}');
  await expect(facts(page)).toHaveText(["RCON is available", "Running", "Broadcast <b>hello</b>", "1"]);
  await expect(jobs(page)).toHaveText([/Running.*owner.*Latest updateSent to/, /^SaveQueued.*StatusWaiting for/]);
  await app.expectWellFormed();

  server.clock.settle();
  await expect(output(page)).toContainText(/\] rcon: Broadcasted: <b>hello<\/b>.*\] rcon: Complete Save/s);
  await expect(page.getByText("No console commands are queued right now.")).toBeVisible();
});

test("a refused or failed command keeps its draft and is not queued", async ({ app, page, server }) => {
  await app.signIn("console");
  await app.field(draft).fill("Save");
  const refusals = [
    [{ body: { submitted: false, job: job({ errorMessage: "Not saved: queue full." }) } }, "Not saved: queue full."],
    [{ body: { submitted: true, job: job({ state: "failed", latestMessage: "Hung up." }) } }, "Hung up."],
    [{ status: 409, body: { code: "rcon_unavailable", message: "no" } }, "RCON channel is not ready yet."],
  ] as const;

  for (const [answer, text] of refusals) {
    server.traffic.override(submitRoute, { ...answer, once: true });
    await app.button("Queue command").click();
    await app.expectErrorToast(text);
    await expect(app.field(draft)).toHaveValue("Save");
    await expect(jobs(page)).toHaveCount(0);
  }

  const refusal = `Refused: ${"x".repeat(3_000_000)}`;
  server.traffic.override(submitRoute, { body: { submitted: false, job: job({ errorMessage: refusal }) }, once: true });
  await app.button("Queue command").click();
  await app.expectErrorToast(/Refused: x+… 2,995,913 more characters not shown/);
  const notices = page.getByRole("region", { name: "System notifications" });
  expect(await notices.evaluate((region) => region.textContent?.length)).toBeLessThan(5_000);
});

test("an answered job is queued unless an event has carried it already", async ({ app, page, server, host }) => {
  await app.signIn("console");
  await app.field(draft).fill("Save");
  const late = server.traffic.override(submitRoute, { body: { submitted: true, job: job({}) }, hold: true });
  await app.button("Queue command").click();
  await expect(app.button("Queueing...")).toBeDisabled();
  await app.field(draft).fill("Info");

  server.emit({ type: "console.state_changed", state: { currentJob: job({ state: "timed_out" }) } });
  await expect(jobs(page)).toHaveText([/Timed Out/]);
  server.emit({ type: "console.state_changed", state: {} });
  await expect(jobs(page)).toHaveCount(0);
  late.release();
  await app.expectToast("Console command queued.");
  await host.settled();
  await expect(jobs(page)).toHaveCount(0);
  await expect(app.field(draft)).toHaveValue("Info");

  const unseen = job({ jobId: "job-2", command: "Info", state: "succeeded" });
  server.traffic.override(submitRoute, { body: { submitted: true, job: unseen } });
  await app.button("Queue command").click();
  await expect(jobs(page)).toHaveText([/^InfoCompleted/]);
});

test("the output keeps 200 lines, and follows only a reader at its end", async ({ app, page, server, host }) => {
  await app.signIn("dashboard");
  print(server, 1, 201);
  await app.goTo("console");
  await expect(output(page)).toHaveText(/^\[[^\]]+\] server: line 2\..*line 201\.\s*$/s);
  print(server, 202, 210);
  await expect(output(page)).toContainText("line 210.");
  await expectAtEnd(output(page));

  await output(page).evaluate((box) => box.scrollBy(0, -600));
  await host.settled();
  const beingRead = await lineInSight(output(page));
  expect(beingRead).toMatch(/line 1\d\d\.$/);
  print(server, 211, 260);
  await expect(output(page)).toContainText("line 260.");
  expect(await lineInSight(output(page))).toBe(beingRead);

  await output(page).press("End");
  print(server, 261, 270);
  await expect(output(page)).toContainText("line 270.");
  await expectAtEnd(output(page));
});

test("a line of megabytes is kept and drawn as its start, with a note of what was left out", async ({
  app,
  page,
  server,
}) => {
  const huge = (mark: string) => `${mark} ${"y".repeat(2_000_000)} end of ${mark}`;
  server.console.print("rcon", huge("loaded"));
  await app.signIn("console");
  server.console.print("rcon", huge("live"));
  server.console.print("rcon", "An ordinary line.");
  const notes = output(page).getByRole("note");
  await expect(notes).toHaveText(["… 1,980,021 more characters not shown", "… 1,980,017 more characters not shown"]);
  await expect(output(page)).toContainText(/loaded y+….*live y+….*\] rcon: An ordinary line\.\s*$/s);
  expect(await output(page).evaluate((box) => box.textContent?.length)).toBeLessThan(50_000);

  server.emit({
    type: "console.state_changed",
    state: { recentLines: [{ id: "l", timestamp: "", source: "rcon", text: huge("state") }] },
  });
  await expect(notes).toHaveText(["… 1,980,019 more characters not shown"]);
  expect(await output(page).evaluate((box) => box.textContent?.length)).toBeLessThan(25_000);

  // What is left out is not held either: the start of a line is not a view into the whole of it.
  const heap = await heapInUse(page);
  for (let number = 0; number < 20; number++) server.console.print("rcon", huge(`line ${number}`));
  await expect(notes).toHaveCount(21);
  expect(await heapInUse(page)).toBeLessThan(heap + 20_000_000);
});

test("no console, no rights and odd events leave the page whole", async ({ app, page, server }) => {
  server.traffic.override("GET /api/console/state", { status: 404, body: "404 page not found" });
  await app.signIn("console", server.directory.addUserWith(["console.view", "server.stop"]));
  await expect(facts(page)).toHaveText(["Loading server data...", "Loading server data...", "idle", "0"]);
  await expect(output(page)).toHaveText("(no console output yet)");
  await expect(app.field(draft)).toBeDisabled();
  await app.field("Announcement message").fill("Hello");
  for (const name of ["Queue command", "Send guided shutdown", "Send announcement"])
    await expect(app.button(name)).toBeDisabled();

  server.emit({ type: "console.state_changed", state: { currentJob: 3, queuedJobs: "many" } });
  server.emit({ type: "console.output", line: "not a line" });
  server.emit({ type: "console.output", line: { timestamp: "noon", source: "rcon", text: {} } });
  server.emit({ type: "console.output", line: { source: "rcon", text: "no id either" } });
  await expect(output(page)).toHaveText("[noon] rcon: [n/a] rcon: no id either");

  server.emit({ type: "console.state_changed", state: { currentJob: job({}), queuedJobs: [job({})] } });
  await expect(jobs(page)).toHaveCount(2);
  server.emit({ type: "console.state_changed", state: { currentJob: job({ jobId: "job-2", command: "Info" }) } });
  await expect(jobs(page)).toHaveText([/^Info/]);
});

test("a guided shutdown is checked and sent, and the announcement is the dashboard's", async ({ app, server }) => {
  await app.signIn("console");
  await app.field("Shutdown countdown seconds").fill("-5");
  await app.field("Shutdown message").fill(" ");
  await app.button("Send guided shutdown").click();
  await app.expectErrorToast("Enter a shutdown countdown of zero or greater seconds.");
  await app.field("Shutdown countdown seconds").fill("2.9");
  await app.button("Send guided shutdown").click();
  await app.expectErrorToast("Enter the shutdown message that players should see.");

  await app.field("Shutdown message").fill(" Back soon. ");
  await app.button("Send guided shutdown").click();
  await app.expectToast("Guided shutdown submitted.");
  expect(server.traffic.requestsTo("POST /api/server/runtime/stop").map(({ body }) => body)).toEqual([
    '{"force":false,"message":"Back soon.","warningSeconds":2}',
  ]);
  await expect(app.field("Shutdown message")).toHaveValue(" Back soon. ");

  await app.field("Announcement message").fill("Last call");
  await app.goTo("dashboard");
  await expect(app.field("Announcement message")).toHaveValue("Last call");
});

test("a long queue of jobs draws those near the view, and scrolls to its end", async ({ app, page, server }) => {
  const job = (number: number) => ({
    ...{ jobId: `job-${number}`, command: `say ${number}`, state: "queued", summary: "", submittedBy: "owner" },
    ...{ queuedAt: "2026-01-01T00:00:00Z", startedAt: null, updatedAt: "2026-01-01T00:00:00Z", completedAt: null },
    ...{ latestMessage: "", errorMessage: null },
  });
  const queuedJobs = Array.from({ length: 400 }, (_, number) => job(number));
  server.traffic.override("GET /api/console/state", { body: { currentJob: null, queuedJobs, recentLines: [] } });
  await app.signIn("console");
  const jobs = page.getByRole("region", { name: "Console jobs" }).getByRole("listitem");
  await expect(jobs.first()).toContainText("say 0");
  // Each job holds some fifteen elements: a queue of thousands, drawn whole, would hold the window.
  expect(await page.locator("body *").count()).toBeLessThan(5_000);

  // Nearing the last job drawn, the reader stays on the job being read while the next ones are drawn below it.
  const region = page.getByRole("region", { name: "Console jobs" });
  const { before, after, drawn } = await wheelToNextPart(page, region);
  expect({ moved: after - before <= 2, drawn }).toEqual({ moved: true, drawn: 60 });

  const scrollToEnd = () => region.evaluate((scroller) => scroller.scrollTo(0, scroller.scrollHeight));
  await expect.poll(() => scrollToEnd().then(() => jobs.count()), { intervals: [50] }).toBe(400);
  await expect(jobs.last()).toContainText("say 399");
});
