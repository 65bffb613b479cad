import type { Page } from "@playwright/test";
import type { StandIn } from "../../tools/stand-in-server";
import { expect, test } from "./fixtures";

const entry = (page: Page, name: string) => page.getByRole("listitem", { name, exact: true });
const pressIn = (page: Page, name: string, button: string) =>
  entry(page, name).getByRole("button", { name: button }).click();

test("a role and a user are created, and that user signs in with the role's rights", async ({ app, page }) => {
  await app.signIn("operators");
  await app.button("Add role").click();
  await expect(app.dialog.getByRole("checkbox")).toHaveCount(34);
  await app.field("Role name").fill(" Scribe ");
  await app.field("View managed logs").check();
  await app.expectWellFormed();
  await app.button("Create role").click();
  await app.expectToast("Role Scribe created.");

  await app.button("Add user").click();
  await app.field("Username").fill("ada");
  await app.field("Password").fill("ada's own password");
  await app.choose("Role", "Scribe");
  await app.expectWellFormed();
  await app.button("Create user").click();
  await expect(entry(page, "ada")).toContainText("Scribe");
  await expect(entry(page, "owner").getByRole("button", { name: "Delete user" })).toBeDisabled();
  await app.expectWellFormed();

  await app.goTo("login");
  await app.field("Operator username").fill("ada");
  await app.field("Operator password").fill("ada's own password");
  await app.button("Sign in").click();
  await app.expectRoute("logs");
});

test("keys without a box survive an edit, and a deleted role hands its users on", async ({ app, page, server }) => {
  // Only true grants: the others are counted and ticked as nothing, and go back as they came.
  const odd = { "audit.view": 1, "backups.view": "yes", "users.view": "false" };
  const permissions = { "logs.view": true, "scheduler.view": true, ...odd };
  const role = server.directory.addRole({ name: "Night shift", permissions });
  server.directory.addUser({ username: "ada", roleId: role.id });
  await app.signIn("operators");
  await expect(entry(page, "Night shift")).toContainText("Permissions2");

  await pressIn(page, "Night shift", "Edit role");
  await expect(app.dialog.getByRole("checkbox", { checked: true })).toHaveCount(1);
  await app.field("View managed logs").uncheck();
  await app.button("Save role").click();
  await app.expectToast("Role Night shift updated.");
  expect(role.permissions).toEqual({ "logs.view": false, "scheduler.view": true, ...odd });
  await expect(entry(page, "Night shift")).toContainText("Permissions1");

  await pressIn(page, "Night shift", "Delete role");
  await app.dialog.getByRole("button", { name: "Delete role" }).click();
  await app.expectErrorToast("Choose a replacement role for the users of this role");
  // The notice stands above the dialog's backdrop: it can be read and dismissed, and the dialog stays.
  await app.toast.getByRole("button", { name: "Dismiss notification" }).click();
  await expect(app.toast).toBeHidden();
  await expect(app.dialog).toBeVisible();
  await app.choose("Replacement role", "Owner");
  await app.dialog.getByRole("button", { name: "Delete role" }).click();
  await expect(entry(page, "ada")).toContainText("Owner");
  await expect(entry(page, "Night shift")).toBeHidden();
});

const refusals: {
  what: string;
  arrange?: (server: StandIn) => void;
  open: [entry: string | null, button: string];
  typed: Record<string, string | true>;
  confirm: string;
  refusal: string;
  mend?: [field: string, value: string];
  done: string;
}[] = [
  {
    what: "a user created under a name in use (409)",
    open: [null, "Add user"],
    typed: { Username: "OWNER", Password: "ada's own password" },
    confirm: "Create user",
    refusal: "That operator username is already in use.",
    mend: ["Username", "ada"],
    done: "User ada created.",
  },
  {
    what: "a user given too short a password (400)",
    arrange: (server) => server.directory.addUser({ username: "ada" }),
    open: ["ada", "Edit user"],
    typed: { Username: "grace", "New password": "short" },
    confirm: "Save user",
    refusal: "Passwords must be at least 10 characters long",
    mend: ["New password", "long enough by now"],
    done: "User grace updated.",
  },
  {
    what: "a role that the server fails to create (500)",
    arrange: (server) => server.traffic.override("POST /api/roles", { status: 500, once: true }),
    open: [null, "Add role"],
    typed: { "Role name": "Scribe", "View managed logs": true },
    confirm: "Create role",
    refusal: "The TARN server could not complete that request right now.",
    done: "Role Scribe created.",
  },
  {
    what: "a role renamed to a name in use (409)",
    arrange: (server) => server.directory.addRole({ name: "Night shift", permissions: {} }),
    open: ["Night shift", "Edit role"],
    typed: { "Role name": "owner", "View managed logs": true },
    confirm: "Save role",
    refusal: "That role name is already in use",
    mend: ["Role name", "Day shift"],
    done: "Role Day shift updated.",
  },
];

for (const { what, arrange, open, typed, confirm, refusal, mend, done } of refusals) {
  test(`the dialog of ${what} stays open with what was typed`, async ({ app, page, server }) => {
    arrange?.(server);
    await app.signIn("operators");
    const [name, button] = open;
    await (name ? pressIn(page, name, button) : app.button(button).click());
    for (const [label, value] of Object.entries(typed)) {
      await (value === true ? app.field(label).check() : app.field(label).fill(value));
    }
    await app.button(confirm).click();
    await app.expectErrorToast(refusal);

    await expect(app.button(confirm)).toBeEnabled();
    for (const [label, value] of Object.entries(typed)) {
      const field = app.field(label);
      await (value === true ? expect(field).toBeChecked() : expect(field).toHaveValue(value));
    }
    if (mend) await app.field(mend[0]).fill(mend[1]);
    await app.button(confirm).click();
    await app.expectToast(done);
    await expect(app.dialog).toBeHidden();
  });
}

test("a call that ends late neither closes nor refills the dialog opened since", async ({ app, page, server }) => {
  server.directory.addUser({ username: "ada" });
  await app.signIn("operators");
  const deletion = server.traffic.override("DELETE /api/users/:id", { hold: true });
  await pressIn(page, "ada", "Delete user");
  await app.dialog.getByRole("button", { name: "Delete user" }).click();
  await app.button("Cancel").click();
  await app.button("Add user").click();
  await app.field("Username").fill("grace");

  server.directory.addRole({ name: "Apprentice", permissions: {} });
  deletion.release();
  await app.expectToast("User ada deleted.");
  await expect(page.locator("li", { hasText: "Apprentice" })).toBeVisible();
  await expect(app.field("Username")).toHaveValue("grace");
  await expect(page.getByRole("combobox", { name: "Role" })).toHaveText("Owner");
});

test("an action meets an expired token and goes through all the same", async ({ app, page, server }) => {
  await app.signIn("operators");
  await app.button("Add user").click();
  await app.field("Username").fill("ada");
  await app.field("Password").fill("ada's own password");
  server.sessions.expireAccessTokens();
  await app.button("Create user").click();
  await app.expectToast("User ada created.");
  await expect(app.button("Refresh")).toBeEnabled();
  await expect(entry(page, "ada")).toBeVisible();
  expect(server.traffic.requestsTo("POST /api/auth/refresh")).toHaveLength(2);
});

test("changing one's own account ends the sign-in", async ({ app, page, server }) => {
  await app.signIn("operators");
  await pressIn(page, "owner", "Edit user");
  await app.field("Username").fill("renamed");
  await app.button("Save user").click();
  await app.expectToast("Your account changed. Sign in again to continue.");
  await app.expectRoute("profiles");
  expect(JSON.parse(server.traffic.requestsTo("PATCH /api/users/:id")[0]?.body ?? "")).toMatchObject({
    newPassword: null,
  });
});

test("an account that may only enable users can do just that", async ({ app, page, server }) => {
  const ada = server.directory.addUser({ username: "ada", isEnabled: false });
  await app.signIn("operators", server.directory.addUserWith(["users.view", "users.enable"]));
  await pressIn(page, "ada", "Edit user");
  await expect(app.field("Username")).toBeDisabled();
  await app.field("Enabled").check();
  await expect(app.field("Enabled")).toBeDisabled();
  await app.button("Save user").click();
  await app.expectToast("User ada updated.");
  expect(ada.isEnabled).toBe(true);
  await expect(app.button("Add user")).toBeDisabled();
  expect(server.traffic.requestsTo("GET /api/roles")).toEqual([]);
});

for (const [way, hostLocalRecoveryAllowed, outcome] of [
  ["Resolve", false, "resolved"],
  ["Recover", true, "recovered"],
] as const) {
  test(`the bootstrap owner is ${outcome}`, async ({ app, page, server }) => {
    Object.assign(server.users.bootstrapOwner, { required: true, hostLocalRecoveryAllowed });
    await app.signIn("operators");
    await expect(page.getByText("Blocked until resolved: disable owner accounts, delete owner accounts")).toBeVisible();
    await app.button(`${way} as owner`).click();
    await app.expectToast(`Bootstrap owner ${outcome} as owner.`);
    await expect(page.getByText("Bootstrap-owner resolution is required")).toBeHidden();
    expect(server.traffic.requestsTo(`POST /api/auth/bootstrap-owner/${way.toLowerCase()}`)).toHaveLength(1);
  });
}

test("a long choice of bootstrap owners draws the buttons near the view, and goes on by keyboard", async ({
  app,
  page,
  server,
}) => {
  Object.assign(server.users.bootstrapOwner, { required: true });
  for (let number = 0; number < 2_000; number++) server.directory.addUser({ username: `owner-${number}` });
  await app.signIn("operators");
  const choices = page.locator(".bootstrap-owner button");
  await expect(choices.first()).toBeVisible();
  // Each choice is a button of a few elements, and a server may name any number of owners.
  expect(await page.locator("body *").count()).toBeLessThan(5_000);
  // The focus goes on to the last one twice: the second time before the list has wired itself to its new part.
  const drawn = await page.evaluate(async (selector) => {
    const choices = () => document.querySelectorAll<HTMLElement>(selector);
    const counts = [choices().length];
    for (let step = 0; step < 2; step++) {
      choices()[choices().length - 1]?.focus();
      for (let turn = 0; turn < 10; turn++) await Promise.resolve();
      counts.push(choices().length);
    }
    return counts;
  }, ".bootstrap-owner button:enabled");
  expect(drawn).toEqual(drawn.toSorted((first, second) => first - second));
  expect(new Set(drawn).size).toBe(3);
});

test("the lists say that they are loading until they are in", async ({ app, page, server }) => {
  await app.signIn("dashboard");
  const users = server.traffic.override("GET /api/users", { hold: true });
  await app.goTo("operators");
  await users.reached;
  await expect(page.getByRole("status").filter({ hasText: "Loading users..." })).toBeVisible();
  await expect(page.getByRole("status").filter({ hasText: "Loading roles..." })).toBeVisible();
  await expect(page.getByText("No users are loaded yet.")).toBeHidden();
  await app.saveScreenshots("users-loading");
  users.release();
  await expect(entry(page, "owner")).toBeVisible();
});

test("the lists load again when the server is back from an outage", async ({ app, page, server }) => {
  await app.signIn("dashboard");
  server.listener.goAway();
  await expect(app.banner).toContainText("Live updates reconnecting");
  await app.goTo("operators");
  await app.expectErrorToast("error sending request");
  await expect(page.getByText("No users are loaded yet.")).toBeVisible();

  server.listener.comeBack();
  await expect(app.banner).toBeHidden();
  await expect(entry(page, "owner")).toBeVisible();
});

for (const { what, arrange, open, typed, confirm, done } of [
  {
    what: "a new user",
    arrange: () => {},
    open: [null, "Add user"],
    typed: { Username: "ada", Password: "ada's own password" },
    confirm: "Create user",
    done: "User ada created.",
  },
  {
    what: "an edited role",
    arrange: (server: StandIn) => server.directory.addRole({ name: "Night shift", permissions: {} }),
    open: ["Night shift", "Edit role"],
    typed: { "Role name": "Day shift", "View managed logs": true },
    confirm: "Save role",
    done: "Role Day shift updated.",
  },
] as const) {
  test(`the dialog of ${what} that a lost session took away opens again with what was typed after the next sign-in`, async ({
    app,
    page,
    server,
  }) => {
    arrange(server);
    await app.signIn("operators");
    const [name, button] = open;
    await (name ? pressIn(page, name, button) : app.button(button).click());
    for (const [label, value] of Object.entries(typed))
      await (value === true ? app.field(label).check() : app.field(label).fill(value));
    server.sessions.revoke();
    await app.button(confirm).click();
    await app.expectErrorToast("Sign in again for this server profile.");
    await expect(app.dialog).toBeHidden();

    await app.signInAgain();
    await app.expectToast(
      /Your unsaved work from before the session ended is back: the (new user|role “Night shift”)\./,
    );
    await app.goTo("operators");
    for (const [label, value] of Object.entries(typed)) {
      const field = app.field(label);
      await (value === true ? expect(field).toBeChecked() : expect(field).toHaveValue(value));
    }
    await app.button(confirm).click();
    await app.expectToast(done);
    await expect(app.dialog).toBeHidden();
  });
}

test("a long list of users draws the entries near the view, and scrolls to its end", async ({ app, page, server }) => {
  for (let number = 0; number < 400; number++) server.directory.addUser({ username: `user-${number}` });
  await app.signIn("operators");
  const users = page.locator("li.directory-entry-user");
  await expect(users.first()).toContainText("owner");
  // Each entry holds some thirty elements: a directory of thousands, drawn whole, would hold the window.
  expect(await page.locator("body *").count()).toBeLessThan(5_000);
  await app.expectWellFormed();
  const { before, after } = await app.focusLastDrawn("li.directory-entry-user button:enabled");
  expect(after).toBeGreaterThan(before);

  const scrollToEnd = () => page.locator(".app-shell-main").evaluate((main) => main.scrollTo(0, main.scrollHeight));
  await expect.poll(() => scrollToEnd().then(() => users.count()), { intervals: [50] }).toBe(401);
  await expect(users.last()).toContainText("user-399");
});
