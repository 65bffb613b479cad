import { expect } from "./fixtures";
import { tasksRoute, test } from "./support/schedules";

const changed = (taskId: string, more: object = {}) => ({ type: "scheduler.task_changed", taskId, ...more });

test("the calendar marks the open task's days, and a day filters the list", async ({
  app,
  host,
  page,
  server,
  schedules,
}) => {
  server.schedules.add({ name: "Month end", recurrence: { type: "monthly", dayOfMonth: 31 } });
  server.schedules.add({ name: "Leap day", recurrence: { type: "once" } }).nextRunAt = "2028-02-28T23:30:00Z";
  server.schedules.add({ name: "Tuesdays", enabled: false, recurrence: { type: "weekly", daysOfWeek: [2] } });
  await page.clock.setFixedTime("2028-01-31T12:00:00Z");
  await app.signIn("schedules");
  const marked = page.getByRole("button", { name: /task runs$/ });

  await expect(schedules.rows.nth(1)).toHaveText("Leap dayOnceFeb 29, 2028, 12:30 AM");
  await expect(app.button("Monday, January 31, 2028")).toHaveAttribute("aria-current", "date");
  await schedules.open("Month end");
  await app.field("Day of Month").fill("2");
  await expect(marked).toHaveText(["31", "31"]);
  await app.button("Next month").click();
  await expect(page.getByRole("heading", { name: "February 2028" })).toBeVisible();
  await expect(marked).toHaveAccessibleName("Monday, January 31, 2028, task runs");

  await app.button("Tuesday, February 29, 2028").click();
  await expect(schedules.names).toHaveText(["Leap day", "Tuesdays"]);
  await app.expectWellFormed();
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("Enter");
  await expect(page.getByText("No tasks scheduled for this day.")).toBeVisible();
  await page.keyboard.press("Enter");
  await expect(schedules.rows).toHaveCount(3);

  await app.button("Tuesday, February 1, 2028").click();
  await app.button("Previous month").click();
  await expect(schedules.names).toHaveText(["Tuesdays"]);
  await app.button("Clear Filter").click();
  await expect(schedules.rows).toHaveCount(3);
  host.answerNextDialog(true);
  await app.button("New Task").click();
  await expect(marked).toHaveCount(0);
});

test("a new task appears once, whether its event or its answer is first", async ({ app, server, schedules }) => {
  const old = server.schedules.add({ name: "Old" });
  await app.signIn("schedules");
  await expect(schedules.names).toHaveText(["Old"]);

  const early = server.schedules.add({ name: "Event first" });
  const answer = server.traffic.override(`POST ${tasksRoute}`, { hold: true, body: { task: early } });
  await schedules.begin(early.name);
  await app.button("Save Task").click();
  await answer.reached;
  server.emit(changed(early.id, { task: early }));
  await expect(schedules.names).toHaveText(["Old", "Event first"]);
  answer.release();
  await app.expectToast('Task "Event first" created.');

  const late = server.schedules.add({ name: "Answer first" });
  server.traffic.override(`POST ${tasksRoute}`, { body: { task: late } });
  await schedules.begin(late.name);
  await app.button("Save Task").click();
  await app.expectToast('Task "Answer first" created.');
  server.emit(changed(late.id, { task: late }));
  server.emit(changed(old.id, { task: { ...old, name: "Renamed" } }));
  await expect(schedules.names).toHaveText(["Answer first", "Renamed", "Event first"]);
});

test("live events change the list, never the draft, whatever their shape", async ({ app, host, server, schedules }) => {
  const task = server.schedules.add({ name: "Nightly", script: "log(1)" });
  await app.signIn("schedules");
  await schedules.open("Nightly");
  await app.field("Description").fill("my edit");

  server.emit(changed(task.id, { task: { ...task, name: "Renamed" } }));
  for (const invalid of [null, "text", { id: " " }]) server.emit(changed(task.id, { task: invalid }));
  server.emit(changed("odd", { task: { id: "odd", name: { not: "text" }, enabled: true, nextRunAt: "soon" } }));
  await expect(schedules.rows).toHaveText([/^RenamedDaily/, "Tasksoon"]);
  await expect(app.field("Task Name")).toHaveValue("Nightly");

  server.emit(changed(task.id));
  await expect(app.button("Run Now")).toBeHidden();
  await expect(app.button("Delete")).toBeHidden();
  await expect(app.field("Description")).toHaveValue("my edit");

  host.answerNextDialog(true);
  await schedules.open("soon");
  await expect(app.field("Recurrence type")).toHaveText("Daily");
  await expect(app.field("Timezone")).toHaveText("UTC");
});

test("a failed load keeps the list, and a slow one undoes no change", async ({
  app,
  page,
  host,
  server,
  schedules,
}) => {
  const task = server.schedules.add({ name: "Nightly" });
  await app.signIn();
  const body = { code: "not_found", message: "No scheduler here." };
  server.traffic.override(`GET ${tasksRoute}`, { status: 404, body, once: true });
  await app.goTo("schedules");
  await app.expectErrorToast("No scheduler here.");
  const error = page.getByRole("region", { name: "Task Schedules" }).getByRole("alert");
  await expect(error).toHaveText(`404 ${JSON.stringify(body)}`);
  await schedules.open("Nightly");

  await app.goTo("client-settings");
  const load = server.traffic.override(`GET ${tasksRoute}`, { hold: true, body: { tasks: [task] } });
  await app.goTo("schedules");
  await expect(page.getByText("Loading...")).toBeVisible();
  await expect(error).toBeHidden();
  await expect(schedules.editor).toBeHidden();
  await load.reached;

  await schedules.begin("Meanwhile");
  await app.button("Save Task").click();
  await app.expectToast('Task "Meanwhile" created.');
  load.release();
  await host.settled();
  await expect(schedules.rows).toHaveCount(2);
});

test("a visit shows its loading state first, never the list held from before", async ({
  app,
  page,
  server,
  schedules,
}) => {
  const task = server.schedules.add({ name: "Nightly" });
  await app.signIn("schedules");
  await expect(schedules.names).toHaveText(["Nightly"]);
  await app.goTo("client-settings");
  const load = server.traffic.override(`GET ${tasksRoute}`, { hold: true, body: { tasks: [task] } });
  // How many rows there are once the work of the task that put one in is done: a row that is replaced a task later
  // has been on show, and may have been clicked.
  await page.evaluate(() => {
    const shown: number[] = [];
    Object.assign(window, { shownRows: shown });
    new MutationObserver(() =>
      queueMicrotask(() => shown.push(document.querySelectorAll(".schedule-task").length)),
    ).observe(document.body, { subtree: true, childList: true });
  });

  await app.goTo("schedules");
  await expect(page.getByText("Loading...")).toBeVisible();
  await load.reached;
  const shownRows = await page.evaluate(() => (window as unknown as { shownRows: number[] }).shownRows);
  expect(shownRows.filter((rows) => rows > 0)).toEqual([]);
  load.release();
  await expect(schedules.names).toHaveText(["Nightly"]);
});

test("a viewer opens tasks but cannot save them", async ({ app, host, server, schedules }) => {
  server.schedules.add({ name: "Nightly", script: "log(1)" });
  await app.signIn("schedules", server.directory.addUserWith(["scheduler.view"]));
  await schedules.open("Nightly");
  await app.field("Task Name").fill("Mine");
  await app.field("Task Name").press("Enter");
  await expect(schedules.editor.getByRole("button")).toHaveText(["Close"]);
  await expect(app.button("New Task")).toBeHidden();
  expect(host.callsOf("update_scheduled_task")).toEqual([]);
});

test("an account without the permission is refused by the page and by the server", async ({
  app,
  page,
  host,
  server,
}) => {
  await app.signIn(undefined, server.directory.addUserWith(["server.view"]));
  expect(host.callsOf("list_scheduled_tasks")).toEqual([]);
  await app.goTo("schedules");
  await expect(page.getByText("Your operator account is not allowed to view Schedules.")).toBeVisible();
  await app.expectErrorToast(/^403 /);
  await app.expectWellFormed();
});

test("a failure of the task list does not fail the sign-in", async ({ app, page, server }) => {
  server.traffic.override(`GET ${tasksRoute}`, { status: 500 });
  app.allowConsoleError(/^Failed to load scheduled tasks: 500/);
  const logged = page.waitForEvent("console", (message) => message.text().startsWith("Failed to load scheduled"));
  await app.signIn();
  await logged;
  await app.expectRoute("dashboard");
});

test("a task list that could not be loaded is not shown as an empty one", async ({ app, page, server }) => {
  server.schedules.add({ name: "Nightly world save" });
  // The sign-in loads the list, and so does the visit.
  for (const _load of [1, 2]) server.traffic.override(`GET ${tasksRoute}`, { status: 500, once: true });
  app.allowConsoleError(/^Failed to load scheduled tasks: 500/);
  await app.signIn("schedules");
  await expect(page.getByText("The tasks could not be loaded.")).toBeVisible();
  await expect(page.getByText("No scheduled tasks yet.")).toBeHidden();
  await app.goTo("players");
  await app.goTo("schedules");
  await expect(page.getByText("Nightly world save")).toBeVisible();
});

test("a list load that meets an expired session renews it without a word", async ({
  app,
  host,
  page,
  server,
  schedules,
}) => {
  server.schedules.add({ name: "Nightly world save" });
  await app.signIn();
  const renewals = () => server.traffic.requestsTo("POST /api/auth/refresh").length;
  const before = renewals();
  server.sessions.expireAccessTokens();
  const refused = server.traffic.nextRequest(`GET ${tasksRoute}`);
  await app.goTo("schedules");
  await refused;
  await host.settled();
  await expect(page.getByText(/session_invalid/)).toHaveCount(0);
  await expect.poll(renewals).toBe(before + 1);
  await expect(schedules.names).toHaveText(["Nightly world save"]);
});

test("a list load that meets a session that cannot be renewed ends it", async ({ app, page, server }) => {
  await app.signIn();
  server.sessions.revoke();
  await app.goTo("schedules");
  await app.expectErrorToast("The saved operator session expired while loading the tasks.");
  await expect(app.banner).toContainText("Sign-in required");
  await expect(page.getByText(/session_invalid/)).toHaveCount(0);
});

test("a reload after an outage keeps the list on show, and the focus on its row", async ({
  app,
  page,
  server,
  schedules,
}) => {
  for (const name of ["First", "Second"]) server.schedules.add({ name });
  await app.signIn("schedules");
  const second = schedules.rows.filter({ hasText: "Second" });
  await second.focus();
  const load = server.traffic.override(`GET ${tasksRoute}`, { hold: true, once: true });
  // Missed while the stream was away.
  server.schedules.add({ name: "Third" });
  server.listener.goAway();
  await expect(app.banner).toBeVisible();
  server.listener.comeBack();
  await load.reached;
  await expect(page.getByText("Loading...")).toBeHidden();
  await expect(second).toBeFocused();
  load.release();
  await expect(schedules.names).toHaveText(["First", "Second", "Third"]);
  await expect(second).toBeFocused();
});

test("a long list of tasks draws those near the view, and reaches its last by scrolling and by Tab", async ({
  app,
  page,
  server,
  schedules,
}) => {
  const name = (number: number) => `Task ${String(number).padStart(4, "0")}`;
  for (let number = 0; number < 1_000; number++) server.schedules.add({ name: name(number) });
  await app.signIn("schedules");
  await expect(schedules.names.first()).toHaveText(name(0));
  // Each task holds some eight elements, and a server may keep thousands of them.
  expect(await page.locator("body *").count()).toBeLessThan(5_000);
  await app.expectWellFormed();

  await schedules.rows.first().focus();
  for (let step = 0; step < 60; step++) await page.keyboard.press("Tab");
  await expect(schedules.rows.nth(60)).toBeFocused();
  const { before, after } = await app.focusLastDrawn(".schedule-task");
  expect(after).toBeGreaterThan(before);

  const list = page.getByRole("list", { name: "Tasks" });
  const scrollToEnd = () => list.evaluate((tasks) => tasks.scrollTo(0, tasks.scrollHeight));
  await expect.poll(() => scrollToEnd().then(() => schedules.rows.count()), { intervals: [50] }).toBe(1_000);
  expect(await schedules.names.allTextContents()).toEqual(Array.from({ length: 1_000 }, (_, number) => name(number)));
});
