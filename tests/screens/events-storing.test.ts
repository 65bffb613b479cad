import { expect, test } from "./support/events";

test("a stale revision keeps the script, and Revert returns to the newest stored definition", async ({
  events,
  server,
}) => {
  const stored = server.events.add({ name: "Shared", script: "log(1)\n" });
  await events.open();
  Object.assign(stored, { revision: 2, script: "log(9)\n" });
  await events.append("log(2)");
  await events.action("Save").click();
  await expect(events.error).toContainText("This event was changed by someone else.");
  await events.expectScript("log(1)\nlog(2)");

  // A change of layout loads the lists again and keeps the draft.
  await events.tab("Classic").click();
  await events.list.getByRole("button", { name: "Expand event list" }).click();
  await events.loaded();
  await events.expectScript("log(1)\nlog(2)");
  await events.action("Revert").click();
  await expect(events.info).toHaveText("Unsaved changes reverted.");
  await events.expectScript("log(9)\n");
  await expect(events.action("Revert")).toBeDisabled();
});

test("a lost connection keeps the script, and a failed reload does not cost the new revision", async ({
  events,
  server,
}) => {
  const stored = server.events.add({ name: "Kept", script: "" });
  await events.open();
  await events.append("log(1)");
  await server.listener.goAway();
  await events.action("Save").click();
  await expect(events.error).toBeVisible();
  await expect(events.error).not.toContainText("127.0.0.1");
  await events.expectScript("log(1)");

  await server.listener.comeBack();
  server.traffic.override("GET /api/events", { status: 500, body: { message: "The list is unavailable." } });
  await events.action("Save").click();
  await expect(events.error).toHaveText("The list is unavailable.");
  await events.finished("Save");
  await events.append("\nnonsense(");
  await events.action("Save").click();
  await expect.poll(() => stored).toMatchObject({ revision: 3, enabled: false });
  await events.error.getByRole("button", { name: "Dismiss" }).click();
  await expect(events.info).toHaveText("Saved as disabled because the script is not yet valid.");
});

test("the answer of Save keeps what was typed, or opened, meanwhile", async ({ app, events, host, server }) => {
  const stored = server.events.add({ name: "A", script: "" });
  server.events.add({ name: "B" });
  await events.open();

  let held = server.traffic.override("PUT /api/events/:id", { hold: true });
  await app.field("Event name").fill(" Trimmed ");
  await events.append("log(1)");
  await events.action("Save").click();
  await held.reached;
  await events.append("\nlog(2)");
  held.release();
  await events.finished("Save");
  await events.expectScript("log(1)\nlog(2)");
  await expect(app.field("Event name")).toHaveValue("Trimmed");

  held = server.traffic.override("PUT /api/events/:id", { hold: true });
  await events.action("Save").click();
  await held.reached;
  await app.button("Expand event list").click();
  host.answerNextDialog(true);
  await events.select("B");
  await app.field("Description").fill("Newer work");
  held.release();
  await events.finished("Save");
  await expect(app.field("Description")).toHaveValue("Newer work");
  await expect(app.field("Event name")).toHaveValue("B");
  expect(stored).toMatchObject({ revision: 3, script: "log(1)\nlog(2)" });
});

test("Clone asks before it drops edits, and copies what is stored", async ({ app, events, host, server }) => {
  server.events.add({ name: "Welcome", source: "FENN", script: "log(1)" });
  server.events.add({ name: "Filtered out", enabled: false });
  await app.storeSettings({ eventStatusFilter: "enabled" });
  await events.open();
  await events.append("0");

  host.answerNextDialog(false);
  await events.action("Clone to USER").click();
  await expect.poll(() => host.callsOf("plugin:dialog|message")).toHaveLength(1);
  await events.expectScript("log(1)0");

  host.answerNextDialog(true);
  await events.action("Clone to USER").click();
  await expect(events.info).toHaveText("TARN event cloned into a disabled USER event.");
  await expect(app.field("Event name")).toHaveValue("Welcome (Copy)");
  expect(server.events.definitions.slice(2)).toMatchObject([
    { enabled: false, order: 2, script: "log(1)", source: "USER" },
  ]);
});

test("Delete asks, rests the shortcuts meanwhile, and selects the neighbour", async ({ app, events, page, server }) => {
  for (const name of ["A", "B", "C"]) server.events.add({ name, id: `odd/${name} ?` });
  await events.open();
  await events.select("B");

  await events.action("Delete").click();
  await expect(app.dialog.getByRole("heading")).toHaveText("Remove B?");
  await app.expectWellFormed();
  await page.keyboard.press("Control+s");
  await app.button("Cancel").click();

  for (const next of ["C", "A"]) {
    await events.action("Delete").click();
    await app.button("Delete event").click();
    await expect(app.field("Event name")).toHaveValue(next);
  }
  await events.action("Delete").click();
  await app.button("Delete event").click();
  await expect(events.info).toHaveText("Event deleted.");
  await expect(page.getByText("Select an event definition to start editing")).toBeVisible();
  expect(server.traffic.requestsTo("DELETE /api/events/:id")[0]?.target).toBe("/api/events/odd%2FB%20%3F");
  expect(server.traffic.requestsTo("PUT /api/events/:id")).toEqual([]);
});

test("text typed while its definition is deleted lives on as a new draft, which is created only once", async ({
  app,
  events,
  page,
  server,
}) => {
  server.events.add({ name: "Doomed", script: "log(1)\n" });
  await events.open();
  const held = server.traffic.override("DELETE /api/events/:id", { hold: true });
  await events.action("Delete").click();
  await app.button("Delete event").click();
  await held.reached;
  await events.append("log(2)");
  held.release();
  await expect(page.getByText("Unsaved draft")).toBeVisible();

  server.traffic.override("GET /api/events", { drop: true });
  await events.action("Save").click();
  await expect(events.error).toBeVisible();
  await events.finished("Save");
  await events.action("Save").click();
  await expect.poll(() => server.events.definitions).toMatchObject([{ revision: 2, script: "log(1)\nlog(2)" }]);
});

test("edits of a definition that someone else deletes survive a load that nobody was asked about", async ({
  events,
  page,
  server,
}) => {
  server.events.add({ name: "Shared", script: "log(1)\n" });
  await events.open();
  await events.append("log(2)");
  server.events.definitions = [];
  await events.tab("Classic").click();
  await expect(page.getByText("Unsaved draft")).toBeVisible();
  await events.action("Save").click();
  await expect(events.info).toHaveText("Event created.");
  expect(server.events.definitions).toMatchObject([{ name: "Shared", script: "log(1)\nlog(2)" }]);
});
