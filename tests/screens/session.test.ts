import type { Page } from "@playwright/test";
import type { StandIn } from "../../tools/stand-in-server";
import { holdStoreLock, readStore } from "../commands/store/store-file";
import { expect, test } from "./fixtures";
import type { App } from "./support/app";

async function submitSignIn(app: App, username: string, password: string) {
  await app.field("Operator username").fill(username);
  await app.field("Operator password").fill(password);
  await app.button("Sign in").click();
}

async function chooseFromAccountMenu({ page }: App, name: string) {
  await page.getByRole("button", { name: /^Account/ }).click();
  await page.getByRole("menuitem", { name }).click();
}

test("a wrong password is refused, the right one signs in, and signing out forgets the session", async ({
  app,
  server,
}) => {
  await app.start(server.profile);
  await app.field("Operator username").fill(server.owner.username);
  await app.field("Operator password").fill("123456789");
  await expect(app.button("Sign in")).toBeDisabled();
  await app.expectWellFormed();

  await submitSignIn(app, server.owner.username, "not the password");
  await app.expectErrorToast("The username or password is incorrect");
  await submitSignIn(app, server.owner.username, server.owner.password);
  await app.expectToast("Operator sign-in succeeded.");
  await app.expectRoute("dashboard");
  expect(server.traffic.requestsTo("GET /api/server/snapshot")).toHaveLength(1);

  await app.dismissToast();
  await chooseFromAccountMenu(app, "Log Out");
  await app.expectToast("Signed out and cleared the saved session for this profile.");
  await app.button("Restore session").click();
  await app.expectErrorToast("No saved session was available for this profile.");
  await app.expectRoute("login");
});

test("a sign-in stays when the server's data fails to load", async ({ app, server }) => {
  server.traffic.override("GET /api/server/snapshot", { status: 500, body: "oops" });
  await app.start(server.profile);
  await submitSignIn(app, server.owner.username, server.owner.password);
  await app.expectErrorToast(
    "Operator sign-in succeeded. Initial server data load failed: The TARN server could not complete that request right now.",
  );
  await expect(app.page.getByText("Refresh the server details to load runtime state.")).toBeVisible();
});

test("signing in over a session leaves nothing of the account before", async ({ app, page, server }) => {
  server.players.add({ name: "Juniper" });
  await app.signIn("players");
  await expect(page.getByRole("rowheader", { name: "Juniper" })).toBeVisible();
  await app.goTo("client-settings");
  await app.field("Attempt session restore automatically for the selected profile").click();

  server.traffic.override("GET /api/players", { status: 403 });
  const { username, password } = server.directory.addUserWith(["players.view"]);
  await submitSignIn(app, username, password);
  await expect(page.getByText("Refresh the roster to load player data.")).toBeVisible();
});

test("a restore that finds nothing does not hold up the opening of the profile", async ({ app, server }) => {
  await app.storeSettings({ autoAcceptFirstUseTrust: false });
  const probe = server.traffic.override("GET /api/health", { hold: true });
  await app.start({ ...server.profile, pinnedServerIdentity: null });
  await app.button("Restore session").click();
  await app.expectErrorToast("No saved session was available for this profile.");
  probe.release();
  await expect(app.dialog).toContainText(server.fingerprint);
});

test("a refused restore says why", async ({ app, server, client }) => {
  await client.commands.login_owner(server.profile, server.owner.username, server.owner.password);
  await app.storeSettings({ autoRestoreSession: false });
  server.sessions.revoke();
  await app.start(server.profile);
  await app.button("Restore session").click();
  await app.expectErrorToast("Saved session refresh failed.");
  await app.expectRoute("profiles");
});

test("a restore whose sign-in cannot be kept for the next start says so, and stays signed in", async ({
  app,
  server,
  client,
}) => {
  await client.commands.login_owner(server.profile, server.owner.username, server.owner.password);
  await app.storeSettings({ autoRestoreSession: false });
  await app.start(server.profile);
  await expect(app.button("Restore session")).toBeEnabled();
  // Another client keeps the store for longer than the restore waits to save its new token.
  const lock = await holdStoreLock(client);
  try {
    await app.button("Restore session").click();
    await app.expectErrorToast(
      "Operator session restored. The sign-in could not be kept for the next start. Another running TARN Client is using profiles.json: the sign-in is kept if it lets go while TARN Client runs.",
    );
    await app.expectRoute("dashboard");
  } finally {
    await lock.release();
  }
});

test("a sign-in that cannot be kept for the next start says so, and stays signed in", async ({
  app,
  server,
  client,
}) => {
  await app.start(server.profile);
  const lock = await holdStoreLock(client);
  try {
    await submitSignIn(app, server.owner.username, server.owner.password);
    await app.expectErrorToast(
      "Operator sign-in succeeded. The sign-in could not be kept for the next start. Another running TARN Client is using profiles.json: the sign-in is kept if it lets go while TARN Client runs.",
    );
    await app.expectRoute("dashboard");
  } finally {
    await lock.release();
  }
});

test("changing the password checks the input first, and ends the sign-in", async ({ app, server }) => {
  await app.signIn();
  await chooseFromAccountMenu(app, "Change Password");
  await app.field("Current password").fill(server.owner.password);
  await app.button("Change password").click();
  await app.expectErrorToast("Enter the current password and a new password of at least 10 characters.");
  await app.field("New password").fill("a new long password");
  await app.button("Change password").click();
  await app.expectErrorToast("The new password confirmation does not match.");
  await app.expectWellFormed();

  await app.field("Confirm new password").fill("a new long password");
  await app.button("Change password").click();
  await app.expectToast("Password changed. Please sign in again with your new password.");
  await app.expectRoute("profiles");
  expect(server.owner.password).toBe("a new long password");
  await app.goTo("change-password");
  await expect(app.field("Current password")).toHaveValue("");
});

test.describe("on a server without an owner", () => {
  test.use({ standIn: { world: "fresh" } });

  test.beforeEach(async ({ app, server }) => {
    await app.start(server.profile);
    await app.field("Owner bootstrap token").fill(server.sessions.setupToken);
    await app.field("Owner username").fill("ada");
  });

  test("the first owner is created and signed in", async ({ app, server }) => {
    await expect(app.field("Owner bootstrap token")).toHaveAttribute("type", "password");
    await app.field("Owner password").fill("too short");
    await app.button("Create owner account").click();
    await app.expectErrorToast("Owner passwords must be at least 10 characters long.");
    expect(server.traffic.requestsTo("POST /api/setup/initialize")).toEqual([]);
    await app.expectWellFormed();

    await app.field("Owner password").fill("long enough now");
    await app.button("Create owner account").click();
    await app.expectToast("Owner account created. You are now signed in.");
    await app.expectRoute("install");
  });

  test("a failed sign-in after the setup leads to the sign-in page", async ({ app, server }) => {
    server.traffic.override("POST /api/auth/login", { status: 503, once: true });
    await app.field("Owner password").fill("long enough now");
    await app.button("Create owner account").click();
    await app.expectErrorToast("The TARN server could not complete that request right now.");
    await submitSignIn(app, "ada", "long enough now");
    await app.expectRoute("dashboard");
  });
});

test.describe("an expired session", () => {
  test.use({ standIn: { world: "running" } });

  const refusal = { status: 401, body: { code: "session_invalid" } };

  test("is restored once for all the calls that meet it", async ({ app, server, host }) => {
    await app.signIn("dashboard");
    await app.goTo("install");
    server.sessions.expireAccessTokens();
    const refresh = server.traffic.override("POST /api/auth/refresh", { hold: true });
    await app.goTo("dashboard");
    await refresh.reached;
    await app.button("Refresh Palworld status").click();
    refresh.release();

    await expect(app.button("Refresh Palworld status")).toBeEnabled();
    await app.expectToast("Operator session restored.");
    await app.button("Save world").click();
    await app.expectToast("Save request sent.");
    // The first is that of start-up.
    expect(host.callsOf("restore_owner_session")).toHaveLength(2);
  });

  test("that cannot be restored signs the user out", async ({ app, server }) => {
    await app.signIn("dashboard");
    server.sessions.revoke();
    await app.button("Refresh Palworld status").click();
    await app.expectErrorToast(/operator session .* Sign in again before refreshing live status\./);
    // The user stays on the page, where the banner's sign-in is the way on.
    await expect(app.banner).toContainText("Sign-in required");
    await app.expectRoute("dashboard");
  });

  test("that cannot be restored is given up once for all the calls that meet it", async ({ app, server, host }) => {
    await app.signIn("backups");
    await expect(app.button("Save backup settings")).toBeEnabled();
    server.sessions.revoke();
    const refresh = server.traffic.override("POST /api/auth/refresh", { hold: true });
    await app.button("Create backup now").click();
    await refresh.reached;
    await app.goTo("operators");
    await expect.poll(() => server.traffic.requestsTo("GET /api/users").length).toBe(1);
    refresh.release();

    await expect(app.banner).toContainText("Sign-in required");
    await host.settled();
    await app.expectRoute("operators");
    await expect(app.toast).toHaveText(/before creating a backup\.$/);
    expect(host.callsOf("restore_owner_session")).toHaveLength(2);
  });

  test("costs no unsaved edits", async ({ app, server }) => {
    await app.signIn("install");
    await app.field("Install root").fill("D:\\Elsewhere");
    await app.goTo("backups");
    await expect(app.button("Save backup settings")).toBeEnabled();
    server.sessions.expireAccessTokens();
    await app.button("Refresh").click();
    await app.expectToast("Backup page refreshed.");
    await app.goTo("install");
    await expect(app.field("Install root")).toHaveValue("D:\\Elsewhere");
  });

  test("is not restored again for a load that its recovery started", async ({ app, server, host }) => {
    await app.signIn("dashboard");
    server.traffic.override("GET /api/server/snapshot", refusal);
    server.sessions.expireAccessTokens();
    await app.button("Refresh Palworld status").click();
    // One notice for the one failure.
    await expect(app.toast).toHaveText(
      /^Saved session refresh succeeded, but opening the server tools failed\. Sign in again for this server profile\. /,
    );
    await app.expectRoute("dashboard");
    expect(host.callsOf("restore_owner_session")).toHaveLength(2);
  });

  test("is not restored again for a poll that its recovery started", async ({ app, page, server, host }) => {
    await page.clock.install();
    await app.signIn("install");
    server.traffic.override("GET /api/server/status", refusal);
    await app.goTo("dashboard");
    await expect(app.banner).toContainText("Live server status degraded");

    const polls = () => host.callsOf("get_server_status").length;
    const pollsBefore = polls();
    await expect.poll(() => page.clock.fastForward(10_000).then(polls)).toBeGreaterThan(pollsBefore + 3);
    expect(host.callsOf("restore_owner_session")).toHaveLength(2);
  });
});

test.describe("a session on a running server", () => {
  test.use({ standIn: { world: "running" } });

  const tokenOf = ({ headers }: { headers: { authorization?: string } }) => headers.authorization;

  test("is renewed ahead of its token's expiry, also when the machine wakes after it", async ({
    app,
    page,
    server,
  }) => {
    await page.clock.install();
    await app.signIn("dashboard");
    // From here on no timer fires: only the wall clock moves, as across a sleep of the machine.
    await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1_000);
    const renewals = () => server.traffic.requestsTo("POST /api/auth/refresh").length;
    const before = renewals();

    const sleep = async (minutes: number) =>
      page.clock.setSystemTime((await page.evaluate(() => Date.now())) + minutes * 60_000);
    await sleep(13);
    await page.evaluate(() => window.dispatchEvent(new Event("focus")));
    await expect.poll(renewals).toBe(before + 1);
    // An action waits for the renewal under way, so once its call is out the renewal has landed in the page.
    const landed = server.traffic.nextRequest("POST /api/server/save");
    await app.button("Save world").click();
    await landed;
    await expect(app.button("Save world")).toBeEnabled();

    // A click that comes before anything else has noticed the wake sends its call with a renewed token.
    await sleep(5);
    const sentSoFar = new Set(server.traffic.requests.map(tokenOf));
    const saved = server.traffic.nextRequest("POST /api/server/save");
    await app.button("Save world").click();
    const save = await saved;
    expect(renewals()).toBe(before + 2);
    expect(sentSoFar.has(tokenOf(save))).toBe(false);
    expect(server.sessions.refusedAccessTokens).toBe(0);
    await page.clock.resume();
    await app.expectToast("Save request sent.");
  });

  test("is renewed ahead of its token's expiry after the wall clock was set back", async ({ app, page, server }) => {
    await page.clock.install();
    await app.signIn("dashboard");
    const renewals = () => server.traffic.requestsTo("POST /api/auth/refresh").length;
    const before = renewals();
    // The time of day goes back an hour, as a correction of the clock may move it; the token's life goes on.
    await page.clock.setSystemTime((await page.evaluate(() => Date.now())) - 60 * 60_000);
    await page.clock.fastForward(13 * 60_000);
    await expect.poll(renewals).toBe(before + 1);
    await app.expectRoute("dashboard");
  });

  test("renewed while another program holds the store saves its new token once it lets go, for the renewals to come", async ({
    app,
    client,
    page,
    server,
  }) => {
    await page.clock.install();
    await app.signIn("operators");
    const savedToken = () => JSON.parse(readStore(client)).refreshTokens[server.profile.id];
    const signedIn = savedToken();
    const lock = await holdStoreLock(client);
    try {
      await page.clock.fastForward(13 * 60_000);
      await app.expectErrorToast(
        "The sign-in could not be kept for the next start. Another running TARN Client is using profiles.json: the sign-in is kept if it lets go while TARN Client runs.",
      );
    } finally {
      await lock.release();
    }
    // The server took the token saved before in exchange: the next renewal must not send that one.
    await expect.poll(savedToken).not.toBe(signedIn);
    const renewedOnce = savedToken();
    await page.clock.fastForward(13 * 60_000);
    await expect.poll(savedToken).not.toBe(renewedOnce);
    // A refused one would have removed it.
    expect(savedToken()).toBeDefined();
    await app.expectRoute("operators");
  });

  test("woken long past its token's expiry sends no poll with the expired token", async ({ app, page, server }) => {
    await page.clock.install();
    await app.signIn("dashboard");
    await expect.poll(() => server.traffic.requestsTo("GET /api/server/status").length).toBeGreaterThan(0);
    const refresh = await wakeWithRenewalHeld(page, server);

    // The live status poll comes round while the renewal is under way.
    const polled = server.traffic.nextRequest("GET /api/server/status");
    await page.clock.runFor(10_000);
    refresh.release();
    await polled;
    expect(server.sessions.refusedAccessTokens).toBe(0);
    await page.clock.resume();
    await expect(app.banner).toBeHidden();
    await expect(app.toast).toBeHidden();
  });

  test("woken long past its token's expiry sends no request of the events page with the expired token", async ({
    app,
    page,
    server,
  }) => {
    await page.clock.install();
    await app.signIn("events");
    const refreshEvents = page.getByRole("button", { name: "Refresh", exact: true }).first();
    await expect(refreshEvents).toBeEnabled();
    const refresh = await wakeWithRenewalHeld(page, server);

    const listed = server.traffic.nextRequest("GET /api/events");
    await refreshEvents.click();
    refresh.release();
    await listed;
    expect(server.sessions.refusedAccessTokens).toBe(0);
  });

  // The stream can outlive its token, and tell of a job's end before the renewal after a wake is back.
  for (const { route, loaded } of [
    { route: "install", loaded: "Refresh install progress" },
    { route: "backups", loaded: "Save backup settings" },
  ]) {
    test(`woken long past its token's expiry reloads ${route} for a job's end with the renewed token`, async ({
      app,
      client,
      host,
      page,
      server,
    }) => {
      server.jobs.start("update");
      await page.clock.install();
      await app.signIn(route);
      await expect(app.button(loaded)).toBeEnabled();
      await page.clock.setSystemTime((await page.evaluate(() => Date.now())) + 60 * 60_000);
      server.sessions.expireAccessTokens();
      const restores = host.callsOf("restore_owner_session").length;
      const release = host.hold("restore_owner_session");
      await page.evaluate(() => window.dispatchEvent(new Event("focus")));
      await expect.poll(() => host.callsOf("restore_owner_session").length).toBe(restores + 1);

      const delivered = new Promise<void>((resolve) => {
        const stop = client.onEvent((_event, text) => {
          if (!text.includes("job.updated")) return;
          stop();
          resolve();
        });
      });
      server.emit({ type: "job.updated", job: server.jobs.last });
      await delivered;
      await page.evaluate(() => {});
      const reloaded = server.traffic.nextRequest("GET /api/server/snapshot");
      release();
      await reloaded;
      await host.settled();
      await expect(app.toast).toBeHidden();
      expect(server.sessions.refusedAccessTokens).toBe(0);
    });
  }

  /**
   * A sleep of an hour: the server has let the token go, and the page's timers are all overdue. The renewal that the
   * wake starts is held at the server until the returned override is released.
   */
  async function wakeWithRenewalHeld(page: Page, server: StandIn) {
    await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1_000);
    await page.clock.setSystemTime((await page.evaluate(() => Date.now())) + 60 * 60_000);
    server.sessions.expireAccessTokens();
    const refresh = server.traffic.override("POST /api/auth/refresh", { hold: true, once: true });
    await page.evaluate(() => window.dispatchEvent(new Event("focus")));
    await refresh.reached;
    return refresh;
  }

  /** Past the point at which a token of the stand-in's lifetime is renewed, with the stream of the sign-in running. */
  async function renewAhead(app: App, page: Page, server: StandIn) {
    await page.clock.install();
    await app.signIn("dashboard");
    const socket = await server.stream.connected();
    const renewals = () => server.traffic.requestsTo("POST /api/auth/refresh").length;
    const renewalsBefore = renewals();
    await page.clock.fastForward(13 * 60_000);
    await expect.poll(renewals).toBe(renewalsBefore + 1);
    // Sent once the renewal has landed, so with its token.
    const saved = server.traffic.nextRequest("POST /api/server/save");
    await app.button("Save world").click();
    const renewedToken = tokenOf(await saved);
    await app.expectToast("Save request sent.");
    return { socket, renewedToken, renewals: renewals() };
  }

  test("renewed ahead of its token's expiry leaves the live stream running", async ({ app, host, page, server }) => {
    const connections = () => [
      server.traffic.requestsTo("POST /api/auth/ws-ticket"),
      server.traffic.requestsTo("GET /ws/events"),
    ];
    const { socket } = await renewAhead(app, page, server);
    expect(host.callsOf("start_event_stream")).toHaveLength(1);
    expect(connections().map((requests) => requests.length)).toEqual([1, 1]);
    expect(server.stream.sockets).toEqual([socket]);
  });

  test("whose live stream is refused its older token after a renewal starts it with the newer one", async ({
    app,
    page,
    server,
  }) => {
    const { socket, renewedToken, renewals } = await renewAhead(app, page, server);
    const tickets = () => server.traffic.requestsTo("POST /api/auth/ws-ticket").map(tokenOf);
    const [streamToken] = tickets();
    expect(streamToken).not.toBe(renewedToken);

    // The stream reconnects, and the server refuses the token that it was started with, as it will once that expires.
    server.traffic.override("POST /api/auth/ws-ticket", { status: 401, body: { code: "session_invalid" }, once: true });
    const reconnected = server.stream.nextSocket();
    socket.terminate();
    await reconnected;
    expect(tickets()).toEqual([streamToken, streamToken, renewedToken]);
    expect(server.traffic.requestsTo("POST /api/auth/refresh")).toHaveLength(renewals);
    await expect(app.banner).toBeHidden();
  });
});
