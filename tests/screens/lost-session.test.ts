import type { StandIn } from "../../tools/stand-in-server";
import type { App } from "./support/app";
import { expect, test } from "./support/events";

test.use({ standIn: { world: "running" } });

async function signInOnLoginPage(app: App, { username, password }: { username: string; password: string }) {
  await app.expectRoute("login");
  await app.field("Operator username").fill(username);
  await app.field("Operator password").fill(password);
  await app.button("Sign in").click();
}

const startupOptions = (app: App) => app.field("Additional startup options (one per line)");

async function typeSettingsAndStartupOptions(app: App) {
  await app.goTo("settings");
  await app.field("Server Name").fill("Juniper Valley");
  await app.page.getByRole("tab", { name: "Startup options", exact: true }).click();
  await app.button("Load startup options").click();
  await app.expectToast("Startup options loaded.");
  await app.dismissToast();
  await startupOptions(app).fill("-mine");
}

/** The server forgets every session, as a restart does, and the next request of the events page meets that. */
async function loseSessionOnEventsPage(app: App, server: { sessions: { revoke(): void } }, request = "Refresh") {
  server.sessions.revoke();
  await app.page.getByRole("button", { name: request, exact: true }).first().click();
  await app.expectErrorToast("Sign in again for this server profile.");
  await app.dismissToast();
  await app.goTo("profiles");
  await app.page.locator(".profile-item").click();
}

test("typed work outlives a session that the server forgot, for the same operator on the same profile", async ({
  app,
  events,
  page,
  server,
}) => {
  server.events.add({ name: "Greeter", script: "log(1)\n" });
  await app.signIn();
  await typeSettingsAndStartupOptions(app);
  await app.goTo("events");
  await events.loaded();
  await events.select("Greeter");
  await app.field("Event name").fill("Greeter at dusk");
  await events.append("log(2)\n");

  await loseSessionOnEventsPage(app, server, "Validate");
  await signInOnLoginPage(app, server.owner);
  await app.expectToast(
    "Operator sign-in succeeded. Your unsaved work from before the session ended is back: the server settings, the startup options and the event “Greeter at dusk”.",
  );
  await app.goTo("settings");
  await expect(startupOptions(app)).toHaveValue("-mine");
  await page.getByRole("tab", { name: "Server settings", exact: true }).click();
  await expect(app.field("Server Name")).toHaveValue("Juniper Valley");
  await app.goTo("events");
  await expect(app.field("Event name")).toHaveValue("Greeter at dusk");
  await events.expectScript("log(1)\nlog(2)\n");
  await events.action("Save").click();
  await expect(events.row("Greeter at dusk")).toBeVisible();
  expect(server.events.definitions.map(({ name, script }) => ({ name, script }))).toEqual([
    { name: "Greeter at dusk", script: "log(1)\nlog(2)\n" },
  ]);
});

test("settings that a sign-in brings back stay when the settings page, opened meanwhile, gets its own load's answer later", async ({
  app,
  events,
  server,
}) => {
  await app.signIn();
  await app.goTo("settings");
  await app.field("Server Name").fill("Juniper Valley");
  await app.goTo("events");
  await events.loaded();
  await loseSessionOnEventsPage(app, server);
  await app.field("Operator username").fill(server.owner.username);
  await app.field("Operator password").fill(server.owner.password);

  // The settings page is open before the sign-in has brought anything back, and its load answers only after that.
  const snapshot = server.traffic.override("GET /api/server/snapshot", {
    hold: true,
    once: true,
  });
  await app.button("Sign in").click();
  await snapshot.reached;
  const pageLoad = server.traffic.override("GET /api/server/settings", { hold: true, once: true });
  await app.goTo("settings");
  await pageLoad.reached;
  const loads = server.traffic.requestsTo("GET /api/server/settings").length;
  snapshot.release();
  await expect.poll(() => server.traffic.requestsTo("GET /api/server/settings").length).toBe(loads + 1);
  pageLoad.release();

  await app.expectToast("Your unsaved work from before the session ended is back: the server settings");
  await expect(app.field("Server Name")).toHaveValue("Juniper Valley");
});

test("typed work that a lost session left is never shown to another operator", async ({ app, events, server }) => {
  const other = server.directory.addUserWith([
    "server.view",
    "config.view",
    "config.edit",
    "events.view",
    "events.manage",
  ]);
  await app.signIn();
  await typeSettingsAndStartupOptions(app);
  await app.goTo("events");
  await events.loaded();

  await loseSessionOnEventsPage(app, server);
  await signInOnLoginPage(app, other);
  await app.expectToast(/^Operator sign-in succeeded\.$/);
  await app.goTo("settings");
  await expect(startupOptions(app)).toHaveValue("");

  // Nor to its own operator afterwards: the other sign-in ended what was held on this profile.
  await app.dismissToast();
  await app.goTo("events");
  await events.loaded();
  await loseSessionOnEventsPage(app, server);
  await signInOnLoginPage(app, server.owner);
  await app.expectToast(/^Operator sign-in succeeded\.$/);
  await app.goTo("settings");
  await expect(startupOptions(app)).toHaveValue("");
});

/** The server forgets every session, and the next page's load meets that. */
async function loseSessionOnNextPage(app: App, server: StandIn) {
  server.sessions.revoke();
  await app.goTo("events");
  await app.expectErrorToast("Sign in again for this server profile.");
  await app.dismissToast();
}

test("typed work that a lost session left waits for its own profile, outlives a loss with typed work on another, and is back even if the first load fails", async ({
  app,
  client,
  host,
  page,
  server,
}) => {
  await client.commands.save_connection_profile({ ...server.profile, id: "twin", label: "Same server again" });
  await app.signIn();
  await typeSettingsAndStartupOptions(app);
  await loseSessionOnNextPage(app, server);

  await app.goTo("profiles");
  await page.getByRole("button", { name: "Same server again" }).click();
  await signInOnLoginPage(app, server.owner);
  await app.expectToast(/^Operator sign-in succeeded\.$/);
  await app.dismissToast();
  await app.goTo("settings");
  await expect(startupOptions(app)).toHaveValue("");
  // The other profile's session is lost too, with work of its own typed under it.
  await page.getByRole("tab", { name: "Server settings", exact: true }).click();
  await app.field("Server Name").fill("Twin Hollow");
  await loseSessionOnNextPage(app, server);

  await app.goTo("profiles");
  await page.getByRole("button", { name: server.profile.label }).click();
  server.traffic.override("GET /api/server/snapshot", { status: 500, once: true });
  await signInOnLoginPage(app, server.owner);
  await app.expectErrorToast(
    /Initial server data load failed: .* Your unsaved work from before the session ended is back: the server settings and the startup options\./,
  );
  await app.goTo("settings");
  await expect(app.field("Server Name")).toHaveValue("Juniper Valley");
  await page.getByRole("tab", { name: "Startup options", exact: true }).click();
  await expect(startupOptions(app)).toHaveValue("-mine");

  // The other profile's work still waits for its own next sign-in.
  await app.dismissToast();
  await app.goTo("profiles");
  host.answerNextDialog(true);
  await page.getByRole("button", { name: "Same server again" }).click();
  await signInOnLoginPage(app, server.owner);
  await app.expectToast(
    "Operator sign-in succeeded. Your unsaved work from before the session ended is back: the server settings.",
  );
  await app.goTo("settings");
  await page.getByRole("tab", { name: "Server settings", exact: true }).click();
  await expect(app.field("Server Name")).toHaveValue("Twin Hollow");
});

/** The server forgets every session, and the live stream finds that before any request does. */
async function typeAndLoseSessionUnderStream(app: App, server: StandIn) {
  await app.signIn();
  await typeSettingsAndStartupOptions(app);
  server.sessions.revoke();
  (await server.stream.connected()).terminate();
  await expect(app.banner).toContainText("Live updates disconnected");
}

test.describe("when the access token expires under the live stream", () => {
  test("the stream comes back under a renewed session, and every edit stays", async ({ app, host, server }) => {
    await app.signIn();
    await typeSettingsAndStartupOptions(app);
    server.sessions.expireAccessTokens();
    const renewal = server.traffic.override("POST /api/auth/refresh", { hold: true, once: true });
    const returned = server.stream.nextSocket();
    (await server.stream.connected()).terminate();
    await renewal.reached;
    // While the session is renewed the banner does not send the user to sign in again.
    await expect(app.banner).not.toContainText("Open Server Profiles");
    renewal.release();
    await returned;

    await expect(app.banner).toBeHidden();
    await expect(startupOptions(app)).toHaveValue("-mine");
    // The first restore is that of start-up.
    expect(host.callsOf("restore_owner_session")).toHaveLength(2);
    expect(host.callsOf("start_event_stream")).toHaveLength(2);
  });

  test("whose renewal fails comes back with the next renewal that succeeds", async ({ app, page, server }) => {
    await page.clock.install();
    await app.signIn("operators");
    await expect(app.button("Refresh")).toBeEnabled();
    server.sessions.expireAccessTokens();
    // The stream's reconnect is refused, and the server is away for the renewal that follows, which keeps the saved
    // sign-in.
    const ticket = server.traffic.override("POST /api/auth/ws-ticket", {
      status: 401,
      body: { code: "session_invalid" },
      hold: true,
      once: true,
    });
    (await server.stream.connected()).terminate();
    await ticket.reached;
    server.traffic.override("GET /api/health", { status: 503, once: true });
    ticket.release();
    await expect(app.banner).toContainText("Open Server Profiles");

    const renewals = () => server.traffic.requestsTo("POST /api/auth/refresh").length;
    const renewalsBefore = renewals();
    const returned = server.stream.nextSocket();
    await page.clock.fastForward(13 * 60_000);
    await expect.poll(renewals).toBe(renewalsBefore + 1);
    await expect(app.banner).toBeHidden();
    await returned;
    await app.expectRoute("operators");
  });

  test("that cannot be renewed, the banner offers Server Profiles, where the same profile keeps the typed work", async ({
    app,
    host,
    page,
    server,
  }) => {
    await typeAndLoseSessionUnderStream(app, server);

    // Log Out discards what is typed, so it asks first.
    host.answerNextDialog(false);
    await page.getByRole("button", { name: /^Account/ }).click();
    await page.getByRole("menuitem", { name: "Log Out" }).click();
    await expect
      .poll(() => host.callsOf("plugin:dialog|message"))
      .toEqual([{ message: "Log out and discard your unsaved changes?", buttons: "okCancel" }]);
    expect(server.traffic.requestsTo("POST /api/auth/logout")).toEqual([]);
    await expect(startupOptions(app)).toHaveValue("-mine");

    // So does the start of a new profile; the same profile's sign-in brings the work back.
    await app.button("Open Server Profiles").click();
    host.answerNextDialog(false);
    await app.button("New profile").click();
    await expect.poll(() => host.callsOf("plugin:dialog|message")).toHaveLength(2);
    await page.locator(".profile-item").click();
    await signInOnLoginPage(app, server.owner);
    await app.expectToast(
      "Operator sign-in succeeded. Your unsaved work from before the session ended is back: the server settings and the startup options.",
    );
    expect(host.callsOf("plugin:dialog|message")).toHaveLength(2);
    await app.goTo("settings");
    await expect(startupOptions(app)).toHaveValue("-mine");
  });

  test("that cannot be renewed keeps the typed work also for a sign-in reached straight from the banner", async ({
    app,
    server,
  }) => {
    await typeAndLoseSessionUnderStream(app, server);

    await app.goTo("login");
    await signInOnLoginPage(app, server.owner);
    await app.expectToast(
      "Operator sign-in succeeded. Your unsaved work from before the session ended is back: the server settings and the startup options.",
    );
    await app.goTo("settings");
    await expect(startupOptions(app)).toHaveValue("-mine");
  });
});
