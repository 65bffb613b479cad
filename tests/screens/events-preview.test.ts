import { expect, test } from "./support/events";

const script =
  'IF $chat_content == "!hi" THEN\n  log("Hello {{$player.name}}")\n  wait(50)\n  SET global.seen = 1\nEND\n';

test.beforeEach(({ server }) => {
  server.events.add({ name: "Greeter", eventTypeKey: "player.chat", script });
});

test("tries the script with a hand-written sample, which outlasts everything but another event type", async ({
  app,
  events,
  page,
}) => {
  await events.open();
  await events.tab("Preview").click();
  const sample = app.field("Sample event payload");
  await expect(sample).toHaveValue(/^{\n {2}"\$player\.name": "",/);

  await sample.fill('{"$chat_content": {}}');
  await events.action("Try script").click();
  await expect(events.error).toHaveText("Sample payload value for $chat_content must be a scalar.");

  const written = '{"$chat_content": "!hi", "$player.name": 42}';
  await sample.fill(written);
  await events.tab("Problems").click();
  await page.keyboard.press("Control+Shift+Enter");
  await expect(events.info).toHaveText("Preview completed.");
  await expect(events.panel).toContainText(
    "Preview completed with 2 outputs, 1 branch decision, and 1 shared-state change.",
  );
  await expect(events.panel.getByRole("listitem")).toContainText([
    "log • line 2Hello 42",
    "preview • line 3simulated",
    "if at line 1: taken",
    "set global.seen = 1",
    "seen = 1 (number)",
  ]);
  await app.expectWellFormed();

  const outOfDate = events.panel.getByText("Preview results are out of date");
  await events.append("#");
  await expect(outOfDate).toBeVisible();
  await page.keyboard.press("Backspace");
  await expect(outOfDate).toBeHidden();

  await events.action("Save").click();
  await expect(events.info).toHaveText("Event saved.");
  await events.finished("Save");
  await app.button("Refresh").click();
  await events.loaded();
  await expect(sample).toHaveValue(written);

  await page.locator(".events-identity").getByRole("combobox", { name: "Event Category" }).click();
  await page.getByRole("option", { name: "Backup" }).click();
  await expect(sample).toHaveValue('{\n  "$backup_size_mb": "412"\n}');
});

test("tries it with a recent snapshot, and shows a runtime error, in the classic layout", async ({
  app,
  events,
  server,
}) => {
  await app.storeSettings({ eventEditorLayout: "classic" });
  await events.open();
  await app.choose("Preview source", "Recent event snapshot");
  await expect(app.field("Recent event snapshot")).toHaveText("No recent snapshots for this event type yet");
  await events.action("Try script").click();
  await expect(events.error).toHaveText("Choose a recent event snapshot first.");

  const tokens = { $chat_content: "!hi", "$player.name": "Zoe" };
  server.events.snapshots["player.chat"] = [
    { id: "s", occurredAt: "2026-03-14T19:02:11Z", summary: "Zoe: !hi", tokens },
  ];
  await app.button("Refresh").click();
  await expect(app.field("Recent event snapshot")).toHaveText(/^Mar 14, 2026, 8:02:11\sPM • Zoe: !hi$/);
  await events.append("SET local.info = @@info");
  await events.action("Try script").click();
  await expect(events.info).toHaveText("Preview hit a runtime error.");
  await expect(events.panel).toContainText("Hello Zoe");
  await expect(events.panel.getByText("Runtime error (command_timeout)")).toBeInViewport();
  await expect(events.panel).toContainText("Response wait: 1,000 ms");
  await app.expectWellFormed();
});

test("an answer for a script that has changed meanwhile is dropped", async ({ events, server }) => {
  await events.open();
  await events.tab("Preview").click();
  const held = server.traffic.override("POST /api/events/preview", { hold: true });
  await events.action("Try script").click();
  await held.reached;
  await events.append("#");
  held.release();
  await events.finished("Try script");
  await expect(events.panel).toContainText("Run a dry preview to inspect outputs");
});

test("a result of many thousand findings draws the first thousand of each, and says so", async ({
  events,
  page,
  server,
}) => {
  const many = (count: number, entry: (index: number) => object) =>
    Array.from({ length: count }, (_, index) => entry(index + 1));
  server.traffic.override("POST /api/events/preview", {
    body: {
      outputs: many(30_000, (line) => ({ kind: "log", line, message: `said ${line}` })),
      branches: many(1_000, (line) => ({ branch: "if", line, taken: true })),
      globalChanges: [],
      locals: many(20_000, (index) => ({ name: `v${index}`, displayValue: "1", kind: "number" })),
      globals: [],
    },
  });
  await events.open();
  await events.tab("Preview").click();
  await events.action("Try script").click();
  await expect(events.panel).toContainText("Preview completed with 30,000 outputs, 1,000 branch decisions");
  const findings = events.panel.locator(".events-findings");
  await expect(findings.nth(0).getByRole("listitem")).toHaveCount(1_000);
  await expect(findings.nth(0).getByRole("listitem").last()).toContainText("said 1000");
  await expect(findings.nth(0).getByRole("note")).toHaveText("Only the first 1,000 of 30,000 are shown.");
  await expect(findings.nth(1).getByRole("listitem")).toHaveCount(1_000);
  await expect(findings.nth(1).getByRole("note")).toHaveCount(0);
  await expect(findings.nth(3).getByRole("note")).toHaveText("Only the first 1,000 of 20,000 are shown.");
  expect(await page.locator("*").count()).toBeLessThan(20_000);
});
