import { readFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "./support/events";

test("an export counts as done only once its file is written", async ({ app, client, events, host, page, server }) => {
  const kept = server.events.add({ name: "Kept", eventTypeKey: "player.leave", source: "FENN" });
  server.events.add({ name: "Left out", enabled: false });
  server.events.transfer.suggestedFilename = "../../.config/autostart/run.desktop";
  await events.open();
  await app.button("Export").click();
  const outcome = page.locator(".events-notice-slot");
  await expect(page.locator(".transfer-choice")).toHaveText(["Left out USER • Disabled", "Kept TARN • Runnable"]);
  await expect(page.getByText("2 selected")).toBeVisible();
  await app.button("Clear all").click();
  await app.button("Export selected").click();
  await expect(outcome.getByRole("alert")).toHaveText("Select at least one event to export.");
  await app.expectWellFormed();
  expect(server.traffic.requestsTo("POST /api/events/export")).toEqual([]);

  await app.button("Select all").click();
  await page.getByRole("checkbox", { name: "Left out" }).uncheck();
  host.answerNextDialog(null);
  await app.button("Export selected").click();
  await expect(app.button("Export selected")).toBeEnabled();
  expect(host.callsOf("plugin:dialog|save")).toMatchObject([
    { title: "Export TARN Events", defaultPath: "run.desktop" },
  ]);
  await expect(outcome).toBeEmpty();

  host.answerNextDialog(join(client.home, "no such folder", "events.json"));
  await app.button("Export selected").click();
  await expect(outcome.getByRole("alert")).toHaveText("Failed to export the selected events.");

  const file = join(client.home, "events.json");
  host.answerNextDialog(file);
  await app.button("Export selected").click();
  await expect(outcome.getByRole("status")).toHaveText("Exported 1 event(s).");
  expect(readFileSync(file, "utf8")).toBe(server.events.transfer.export([kept.id]).bundleText);
});

test("the server's failures are shown, and an empty bundle is not saved", async ({ app, page, server }) => {
  server.events.add({ name: "One" });
  await app.signIn("events-export");
  const error = page.locator(".events-notice-slot").getByRole("alert");
  await expect(page.getByText("1 selected")).toBeVisible();
  server.traffic.override("POST /api/events/export", { body: { suggestedFilename: "events.json" } });
  await app.button("Export selected").click();
  await expect(error).toHaveText("Failed to export the selected events.");

  server.traffic.override("GET /api/events", { status: 503, body: { message: "No route to 10.0.0.7:5432." } });
  await app.button("Back to Events").click();
  await app.button("Export").click();
  await expect(error).toHaveText("No route to [TARN server address].");
  await app.button("Dismiss").click();
  await expect(error).toBeHidden();
});
