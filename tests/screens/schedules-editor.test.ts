import { expect } from "./fixtures";
import { tasksRoute, test } from "./support/schedules";

test("each kind of recurrence sends only its own fields, and comes back as saved", async ({
  app,
  server,
  schedules,
}) => {
  await app.signIn("schedules");
  const sentBody = (method: "POST" | "PUT", path = "") =>
    JSON.parse(server.traffic.requestsTo(`${method} ${tasksRoute}${path}`).at(-1)?.body ?? "");
  const kinds = [
    { kind: "Once", own: {}, shown: () => expect(app.field("Time")).toHaveValue("19:45") },
    { kind: "Daily", own: {}, shown: () => expect(app.field("Timezone")).toHaveText("Asia/Tokyo") },
    { kind: "Weekly", own: { daysOfWeek: [1, 6] }, shown: () => expect(app.field("Sat")).toBeChecked() },
    { kind: "Monthly", own: { dayOfMonth: 31 }, shown: () => expect(app.field("Day of Month")).toHaveValue("31") },
    {
      kind: "Cron",
      own: { cronExpression: "5 4 * * *" },
      shown: () => expect(app.field("Cron Expression")).toHaveValue("5 4 * * *"),
    },
  ];

  for (const { kind, own, shown } of kinds) {
    await schedules.begin(` ${kind} job`);
    await app.field("Description").fill("As typed ");
    await app.field("Time").fill("19:45");
    await app.choose("Timezone", "Asia/Tokyo");
    await app.choose("Recurrence type", "Weekly");
    for (const day of ["Sat", "Wed", "Mon", "Wed"]) await app.field(day).click();
    await app.choose("Recurrence type", "Monthly");
    await app.field("Day of Month").fill("31");
    await app.choose("Recurrence type", "Cron");
    await expect(app.field("Time")).toBeHidden();
    await app.field("Cron Expression").fill("5 4 * * *");
    await app.choose("Recurrence type", kind);
    await app.button("Save Task").click();
    await app.expectToast(`Task " ${kind} job" created.`);
    await expect(schedules.editor).toBeHidden();

    const recurrence = { type: kind.toLowerCase(), at: "19:45", timezone: "Asia/Tokyo", ...own };
    const body = {
      name: ` ${kind} job`,
      description: "As typed ",
      script: "log(1)",
      scriptVersion: "KV.v1",
      recurrence,
    };
    expect(sentBody("POST")).toEqual({ ...body, enabled: true });

    await schedules.open(`${kind} job`);
    await shown();
    await app.field("Enabled").click();
    await app.field("Task Name").press("Enter");
    await app.expectToast(`Task " ${kind} job" updated.`);
    expect(sentBody("PUT", "/:id")).toEqual({ ...body, enabled: false });
    await expect(schedules.rows.filter({ hasText: `${kind} job` })).toHaveText(` ${kind} job${kind}Disabled`);
  }
  // Not by their order: a new task stands first or last, as its answer or its live event arrives first.
  await expect(schedules.rows).toHaveCount(kinds.length);
});

test("the hint says why a draft cannot be saved, and a refused save keeps it", async ({ app, server, schedules }) => {
  await app.signIn("schedules");
  async function expectHint(hint: string) {
    await expect(schedules.editor.getByRole("paragraph")).toHaveText(hint);
    await expect(app.button("Save Task")).toBeDisabled();
  }

  await app.button("New Task").click();
  await expect(app.field("Timezone")).toHaveText("Europe/Berlin");
  await app.page.keyboard.type("  \n");
  await expectHint("Enter a task name to enable saving.");
  await app.page.keyboard.type("Payday");
  await expectHint("Enter a script to enable saving.");
  await schedules.script.fill("log(1)");
  await app.choose("Recurrence type", "Weekly");
  await expectHint("Choose at least one weekday for a weekly schedule.");
  await app.expectWellFormed();
  await app.choose("Recurrence type", "Cron");
  await app.field("Cron Expression").fill(" ");
  await expectHint("Enter a cron expression to enable saving.");
  expect(server.traffic.requestsTo(`POST ${tasksRoute}`)).toEqual([]);

  const error = schedules.editor.getByRole("alert");
  await app.choose("Recurrence type", "Monthly");
  await app.field("Day of Month").fill("32");
  await app.button("Save Task").click();
  await expect(error).toHaveText('400 {"code":"invalid_scheduled_task","message":"the task would never run"}');

  server.traffic.override(`POST ${tasksRoute}`, { status: 502, body: "no route to 10.0.0.7:8212", once: true });
  await app.field("Day of Month").clear();
  await app.button("Save Task").click();
  await expect(error).toHaveText("502 no route to [TARN server address]");
  expect(server.traffic.requestsTo(`POST ${tasksRoute}`).at(-1)?.body).toContain('"at":"03:00","dayOfMonth":null');

  server.traffic.override(`POST ${tasksRoute}`, { body: { task: server.schedules.add({ id: " " }) } });
  await app.button("Save Task").click();
  await expect(error).toHaveText("The server returned an invalid scheduled task record.");
  await expect(app.field("Task Name")).toHaveValue("  Payday");
  await expect(schedules.script).toHaveText("log(1)");
  await expect(schedules.rows).toHaveCount(0);

  await app.button("Close").click();
  await expect(app.button("New Task")).toBeFocused();
});

test("a save or delete that ends late leaves a draft opened meanwhile alone", async ({
  app,
  host,
  server,
  schedules,
}) => {
  for (const name of ["First", "Second"]) server.schedules.add({ name, script: "log(1)" });
  await app.signIn("schedules");
  async function editSecond(description: string) {
    await schedules.open("Second");
    await app.field("Description").fill(description);
  }

  const save = server.traffic.override(`PUT ${tasksRoute}/:id`, { hold: true });
  await schedules.open("First");
  await app.button("Save Task").click();
  await expect(app.button("Saving...")).toBeDisabled();
  await editSecond("during a save");
  await app.field("Description").press("Enter");
  await save.reached;
  save.release();
  await app.expectToast('Task "First" updated.');
  await expect(app.field("Description")).toHaveValue("during a save");
  expect(server.traffic.requestsTo(`PUT ${tasksRoute}/:id`)).toHaveLength(1);

  const refusal = server.traffic.override(`PUT ${tasksRoute}/:id`, { hold: true, status: 409, body: "busy" });
  host.answerNextDialog(true);
  await schedules.open("First");
  await app.button("Save Task").click();
  await editSecond("during a refusal");
  await refusal.reached;
  refusal.release();
  await app.expectErrorToast("409 busy");
  await expect(schedules.editor.getByRole("alert")).toBeHidden();

  const deletion = server.traffic.override(`DELETE ${tasksRoute}/:id`, { hold: true });
  host.answerNextDialog(true);
  await schedules.open("First");
  await schedules.confirmDelete();
  await expect(app.dialog.getByRole("button", { name: "Deleting..." })).toBeDisabled();
  await app.button("Cancel").click();
  await editSecond("during a deletion");
  await deletion.reached;
  deletion.release();
  await app.expectToast('Task "First" deleted.');
  await expect(schedules.names).toHaveText(["Second"]);
  await expect(app.field("Description")).toHaveValue("during a deletion");
});

test("opening another task or a new one over unsaved changes asks first, and a no keeps them", async ({
  app,
  host,
  server,
  schedules,
}) => {
  for (const name of ["First", "Second"]) server.schedules.add({ name, script: "log(1)" });
  await app.signIn("schedules");
  await schedules.open("First");
  await app.field("Description").fill("Typed");
  const questions = () => host.callsOf("plugin:dialog|message").map(({ message }) => message);

  host.answerNextDialog(false);
  await schedules.open("Second");
  host.answerNextDialog(false);
  await app.button("New Task").click();
  const question = "Discard the unsaved changes to this task?";
  await expect.poll(questions).toEqual([question, question]);
  await expect(schedules.editor).toHaveAccessibleName("Edit Task");
  await expect(app.field("Task Name")).toHaveValue("First");
  await expect(app.field("Description")).toHaveValue("Typed");

  host.answerNextDialog(true);
  await app.button("New Task").click();
  await expect(schedules.editor).toHaveAccessibleName("New Task");
  await expect(app.field("Description")).toHaveValue("");
  // A new task with nothing typed into it holds nothing to lose.
  await schedules.open("Second");
  await expect(app.field("Task Name")).toHaveValue("Second");
  expect(questions()).toHaveLength(3);
});

test("a task is run at once, and deleted after a confirmation", async ({ app, server, schedules }) => {
  const task = server.schedules.add({ name: "Nightly", script: "log(1)" });
  await app.signIn("schedules");
  await schedules.open("Nightly");

  server.traffic.override(`POST ${tasksRoute}/:id/run`, {
    status: 503,
    body: "https://10.0.0.7/x is down",
    once: true,
  });
  await app.button("Run Now").click();
  await app.expectErrorToast("503 [TARN server URL] is down");
  await app.button("Run Now").click();
  await app.expectToast('Task "Nightly" triggered.');
  expect(task.lastRunResult).toBe("succeeded");

  await app.button("Delete").click();
  await expect(app.dialog).toContainText('Are you sure you want to delete "Nightly"? This action cannot be undone.');
  await app.expectWellFormed();
  await app.button("Cancel").click();
  expect(server.traffic.requestsTo(`DELETE ${tasksRoute}/:id`)).toEqual([]);

  server.traffic.override(`DELETE ${tasksRoute}/:id`, { status: 409, body: "it is running", once: true });
  await schedules.confirmDelete();
  await expect(schedules.editor.getByRole("alert")).toHaveText("409 it is running");
  await expect(app.dialog).toBeHidden();

  await schedules.confirmDelete();
  await app.expectToast('Task "Nightly" deleted.');
  await expect(schedules.editor).toBeHidden();
  await expect(app.page.getByText("No scheduled tasks yet.")).toBeVisible();
  await expect(app.button("New Task")).toBeFocused();
});

test("a type and a zone that the client does not know are kept", async ({ app, page, server, schedules }) => {
  const task = server.schedules.add({ name: "Odd", script: "log(1)", recurrence: { type: "hourly", timezone: "CET" } });
  await app.signIn("schedules");
  await schedules.open("OddTask");
  await expect(app.field("Recurrence type")).toHaveText("hourly");

  await app.choose("Timezone", "UTC");
  await app.field("Timezone").click();
  await expect(page.getByRole("option", { selected: true })).toHaveText("UTCCurrent");
  await page.keyboard.press("Escape");
  await app.choose("Timezone", "CET");
  await app.button("Save Task").click();
  await app.expectToast('Task "Odd" updated.');
  expect(task.recurrence).toMatchObject({ type: "hourly", timezone: "CET" });
});

test("the script completes from whatever the server's catalogs give", async ({
  app,
  page,
  host,
  server,
  schedules,
}) => {
  server.events.library.addFunction({ name: "sendGreeting", script: "log(1)" });
  async function expectOffered(labels: string[]) {
    await app.button("New Task").click();
    await host.settled();
    await schedules.script.pressSequentially("sendG");
    for (const label of labels) await expect(page.getByRole("option").filter({ hasText: label })).toBeVisible();
  }

  await app.signIn("schedules");
  await expectOffered(["sendGlobalMessage", "sendGreeting"]);

  await app.goTo("client-settings");
  server.traffic.override("GET /api/events/functions", { status: 403 });
  await app.goTo("schedules");
  // The unsaved task waited for this visit, and is given up for a new one.
  host.answerNextDialog(true);
  await expectOffered(["sendGlobalMessage"]);
  await expect(page.getByRole("option").filter({ hasText: "sendGreeting" })).toBeHidden();
});

test("what is typed while a save runs stays in the editor as unsaved, and the next save sends it", async ({
  app,
  server,
  schedules,
}) => {
  server.schedules.add({ name: "First", script: "log(1)" });
  await app.signIn("schedules");
  const unsaved = schedules.editor.getByText("Unsaved changes");

  for (const { start, route, saved } of [
    { start: () => schedules.begin("Fresh"), route: `POST ${tasksRoute}` as const, saved: 'Task "Fresh" created.' },
    { start: () => schedules.open("First"), route: `PUT ${tasksRoute}/:id` as const, saved: 'Task "First" updated.' },
  ]) {
    await start();
    const save = server.traffic.override(route, { hold: true, once: true });
    await app.button("Save Task").click();
    await save.reached;
    await app.field("Description").fill("typed during the save");
    save.release();
    await app.expectToast(saved);
    await expect(schedules.editor).toHaveAccessibleName("Edit Task");
    await expect(app.field("Description")).toHaveValue("typed during the save");
    await expect(unsaved).toBeVisible();

    await app.button("Save Task").click();
    await expect(schedules.editor).toBeHidden();
  }
  expect(server.traffic.requestsTo(`POST ${tasksRoute}`)).toHaveLength(1);
  expect(server.schedules.tasks.map(({ name, description }) => [name, description]).sort()).toEqual([
    ["First", "typed during the save"],
    ["Fresh", "typed during the save"],
  ]);
});

test("the editor gives the focus back to the task that opened it once closed or saved, by keyboard and by mouse", async ({
  app,
  page,
  server,
  schedules,
}) => {
  for (const name of ["First", "Second"]) server.schedules.add({ name, script: "log(1)" });
  await app.signIn("schedules");
  const row = (name: string) => schedules.rows.filter({ hasText: name });

  await row("Second").focus();
  await page.keyboard.press("Enter");
  await expect(app.field("Task Name")).toHaveValue("Second");
  await app.button("Close").focus();
  await page.keyboard.press("Enter");
  await expect(schedules.editor).toBeHidden();
  await expect(row("Second")).toBeFocused();
  await page.keyboard.press("Enter");
  await app.field("Description").fill("Typed");
  await app.field("Description").press("Enter");
  await app.expectToast('Task "Second" updated.');
  await expect(schedules.editor).toBeHidden();
  await expect(row("Second")).toBeFocused();

  await row("First").click();
  await app.button("Close").click();
  await expect(row("First")).toBeFocused();
  await row("First").click();
  await app.field("Description").fill("Clicked");
  await app.button("Save Task").click();
  await app.expectToast('Task "First" updated.');
  await expect(row("First")).toBeFocused();
});
