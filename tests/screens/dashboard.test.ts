import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures";

const card = (page: Page, name: string) => page.getByRole("article", { name, exact: true });
const reading = (page: Page, name: string) => card(page, name).locator("strong");

test.describe("from a stopped server", () => {
  test.use({ standIn: { pace: "manual" } });

  test("start, watch, announce, and stop after a confirmation", async ({ app, page, server }) => {
    await app.signIn("dashboard");
    await expect(page.getByText("Palworld game server status is currently unavailable")).toBeVisible();
    await expect(app.button("Stop server")).toBeDisabled();

    await app.button("Start server").click();
    await app.expectToast("Server started.");
    server.clock.settle();
    await expect(reading(page, "Palworld game server")).toHaveText("Running");
    await expect(reading(page, "Frame time")).toHaveText(/^\d+\.\d\d ms$/);
    await expect(app.button("Start server")).toBeDisabled();
    await app.expectWellFormed();

    await app.field("Announcement message").fill(" Back in five ");
    await app.button("Send announcement").click();
    await app.expectToast("Announcement sent.");
    await expect(app.field("Announcement message")).toHaveValue("");
    expect(server.traffic.requests.map(({ body }) => body)).toContain('{"message":" Back in five "}');

    await app.button("Stop server").click();
    await app.button("Cancel").click();
    await app.button("Stop server").click();
    await app.expectWellFormed();
    await app.button("Confirm stop server").click();
    await app.expectToast("Server stopped.");
    server.clock.settle();
    await expect(reading(page, "Palworld game server")).toHaveText("Stopped");
    await expect(card(page, "Frame time")).toBeHidden();
    expect(server.traffic.requestsTo("POST /api/server/runtime/stop")).toMatchObject([{ body: '{"force":true}' }]);
  });
});

test.describe("with a running server", () => {
  test.use({ standIn: { world: "running" } });

  test("after a sign-in the page says that it is loading until the server's state is in", async ({
    app,
    page,
    server,
    client,
  }) => {
    const snapshot = server.traffic.override("GET /api/server/snapshot", { hold: true });
    const status = server.traffic.override("GET /api/server/status", { hold: true });
    const readingLive = page
      .getByRole("status")
      .filter({ hasText: "Reading the Palworld game server's live status..." });
    await client.commands.login_owner(server.profile, server.owner.username, server.owner.password);
    await app.start(server.profile);
    await snapshot.reached;
    await expect(reading(page, "Palworld game server")).toHaveText("Loading...");
    await expect(readingLive).toBeVisible();
    // Nor do the controls read as those of a stopped server.
    for (const name of ["Start server", "Stop server", "Restart server"]) await expect(app.button(name)).toBeDisabled();
    await app.saveScreenshots("dashboard-loading");

    snapshot.release();
    await expect(reading(page, "Palworld game server")).toHaveText("Running");
    await expect(app.button("Stop server")).toBeEnabled();
    await expect(app.button("Start server")).toBeDisabled();
    await expect(readingLive).toBeVisible();
    await expect(page.getByText("currently unavailable")).toBeHidden();
    status.release();
    await expect(card(page, "Server FPS")).toBeVisible();
  });

  test("an account that may only look can press nothing but Refresh", async ({ app, page, server }) => {
    await app.signIn("dashboard", server.directory.addUserWith(["server.view"]));
    await app.field("Announcement message").fill("Hello");
    const controls = page.getByRole("region", { name: "Operational controls" });
    await expect(controls.getByRole("button", { disabled: false })).toHaveText(["Refresh Palworld status"]);
    await expect(card(page, "TARN events")).toBeHidden();
  });

  test("a button rests while its own action runs, and a refusal is shown as one", async ({ app, server }) => {
    await app.signIn("dashboard");
    const save = server.traffic.override("POST /api/server/save", {
      hold: true,
      status: 502,
      body: { code: "rcon_unavailable" },
    });
    await app.button("Save world").click();
    await app.button("Refresh Palworld status").click();
    await app.expectToast("Live server status refreshed.");
    await expect(app.button("Saving...")).toBeDisabled();
    save.release();
    await app.expectErrorToast("The managed Palworld RCON channel is not ready yet.");
    await expect(app.button("Save world")).toBeEnabled();
  });

  test("the poll rides out a failure, but pauses on a rejected admin password", async ({ app, page, server, host }) => {
    const later = () => page.clock.fastForward(10_000);
    await page.clock.install();
    await app.signIn("dashboard");

    const outage = server.traffic.override("GET /api/server/status", { status: 500 });
    await expect
      .poll(() => later().then(() => app.banner.allTextContents()))
      .toEqual([expect.stringContaining("automatic retries continue")]);
    await expect(card(page, "Server FPS")).toBeVisible();
    outage.release();
    server.runtime.fps = 12;
    await expect.poll(() => later().then(() => reading(page, "Server FPS").textContent())).toBe("12");
    await expect(app.banner).toBeHidden();

    const rejection = server.traffic.override("GET /api/server/status", {
      status: 502,
      body: { code: "rest_api_auth_failed" },
    });
    await expect
      .poll(() => later().then(() => app.banner.allTextContents()))
      .toEqual([expect.stringContaining("auto-refresh is paused")]);
    rejection.release();
    const polls = host.callsOf("get_server_status").length;
    await later();
    await app.button("Refresh live status").click();
    await expect(app.banner).toBeHidden();
    expect(host.callsOf("get_server_status")).toHaveLength(polls + 1);
  });

  test("metrics that arrive after the server has stopped are not shown", async ({ app, page, server }) => {
    await app.signIn("install");
    const status = server.traffic.override("GET /api/server/status", { hold: true });
    await app.button("Refresh server details").click();
    await status.reached;
    server.runtime.stop();
    await app.goTo("dashboard");
    await expect(reading(page, "Palworld game server")).toHaveText("Stopped");
    status.release();
    await app.expectToast("Server details refreshed.");
    await expect(card(page, "Server FPS")).toBeHidden();
  });

  test("a poll's reading that lands after the server stopped is not shown", async ({ app, page, server, host }) => {
    const later = () => page.clock.fastForward(10_000);
    await page.clock.install();
    await app.signIn("dashboard");
    await expect(card(page, "Frame time")).toBeVisible();
    const release = host.hold("get_server_status");
    const polls = host.callsOf("get_server_status").length;
    await later();
    await expect.poll(() => host.callsOf("get_server_status").length).toBe(polls + 1);

    // The page stops the poll in the task after it draws the stopped server. A busy page may take the answer first.
    await page.evaluate(() => {
      const { postMessage } = MessagePort.prototype;
      const held: (() => void)[] = [];
      MessagePort.prototype.postMessage = function (this: MessagePort, ...message: [unknown]) {
        held.push(() => postMessage.apply(this, message));
      };
      Object.assign(globalThis, {
        sendHeldMessages() {
          MessagePort.prototype.postMessage = postMessage;
          for (const send of held) send();
        },
      });
    });
    server.emit({ type: "runtime.status_changed", runtime: { status: "stopped" } });
    await expect(reading(page, "Palworld game server")).toHaveText("Stopped");
    release();
    await host.answered();
    await page.evaluate(() => (globalThis as unknown as { sendHeldMessages: () => void }).sendHeldMessages());
    await later();
    await host.settled();
    await expect(card(page, "Frame time")).toBeHidden();
  });

  test("live events change the page, and those of the wrong shape never break it", async ({ app, page, server }) => {
    await app.signIn("dashboard");
    await expect(card(page, "Players online")).toBeVisible();
    const nonsense = { status: {}, startedAt: [], autoRestartSummary: { a: 1 }, checks: 5, items: [null] };
    for (const event of [
      null,
      "text",
      { type: "toString" },
      { type: "players.updated", playersOnline: "many" },
      { type: "server.readiness_changed", readiness: nonsense },
      { type: "server.capabilities_changed", capabilities: [] },
      { type: "server.pending_changes_changed", pendingChanges: nonsense },
      { type: "runtime.status_changed", runtime: nonsense },
    ])
      server.emit(event);
    await expect(reading(page, "Palworld game server")).toHaveText("Unknown");
    server.emit({ type: "players.updated", playersOnline: 17 });
    await expect(reading(page, "Players online")).toHaveText("17");

    const runtime = {
      status: "stopped",
      keepAliveEnabled: true,
      intentionalStopActive: true,
      intentionalStopBy: "ada",
    };
    server.emit({ type: "runtime.status_changed", runtime });
    await expect(app.banner).toContainText("Keep alive is enabled, but ada manually stopped this server.");
  });
});
