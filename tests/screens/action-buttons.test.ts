import type { Locator, Page } from "@playwright/test";
import type { RoutePattern } from "../../tools/stand-in-server/core/traffic";
import { expect, test } from "./fixtures";
import type { App } from "./support/app";
import type { Host } from "./support/host";

const settingsTab = (page: Page, name: string) => page.getByRole("tab", { name, exact: true });

/** Waits for the requests that would follow a second press, had it been taken. */
async function settle(app: App, host: Host) {
  await expect(app.toast.locator(".app-notice")).toBeVisible();
  await host.settled();
}

test.describe("a double click sends one save", () => {
  const onTheServer: {
    route: string;
    button: string;
    request: RoutePattern;
    before?: (page: Page) => Promise<void>;
  }[] = [
    { route: "settings", button: "Save server settings", request: "POST /api/server/settings" },
    {
      route: "settings",
      button: "Save startup options",
      request: "POST /api/server/startup-args",
      before: (page) => settingsTab(page, "Startup options").click(),
    },
    { route: "server-settings", button: "Save TARN server settings", request: "POST /api/server/settings" },
    { route: "backups", button: "Save backup settings", request: "PATCH /api/backups/settings" },
    { route: "backups", button: "Create backup now", request: "POST /api/backups" },
  ];
  for (const { route, button, request, before } of onTheServer) {
    test(`${button} on ${route}`, async ({ app, page, server, host }) => {
      await app.signIn(route);
      await before?.(page);
      await expect(app.button(button)).toBeEnabled();
      const held = server.traffic.override(request, { hold: true });
      await app.button(button).dblclick();
      await held.reached;
      held.release();
      await settle(app, host);
      expect(server.traffic.requestsTo(request)).toHaveLength(1);
    });
  }

  const onTheDisk = [
    { route: "profiles", button: "Save profile", command: "save_connection_profile" },
    { route: "client-settings", button: "Save client settings", command: "save_client_settings" },
  ];
  for (const { route, button, command } of onTheDisk) {
    test(`${button}`, async ({ app, host }) => {
      await app.signIn(route);
      const release = host.hold(command);
      await app.button(button).dblclick();
      await expect.poll(() => host.callsOf(command)).toHaveLength(1);
      release();
      await settle(app, host);
      expect(host.callsOf(command)).toHaveLength(1);
    });
  }
});

const hasFocusRing = (button: Locator) => button.evaluate((element) => element.matches(":focus-visible"));

test("a button that its action disables keeps the keyboard's focus, and its ring", async ({ app, page, server }) => {
  server.players.add({ name: "Juniper", isOnline: true });
  await app.signIn();
  for (const { route, button, busyLabel, loaded, request } of [
    {
      route: "players",
      button: "Refresh players",
      busyLabel: "Refreshing...",
      loaded: "Juniper",
      request: "GET /api/players",
    },
    {
      route: "backups",
      button: "Create backup now",
      busyLabel: "Creating backup...",
      loaded: "No backups have been created yet.",
      request: "POST /api/backups",
    },
  ] as const) {
    await app.goTo(route);
    await expect(page.locator(".app-shell-main").getByText(loaded).first()).toBeVisible();
    const target = app.button(button).or(app.button(busyLabel));
    await expect(target).toBeEnabled();
    await target.focus();
    expect(await hasFocusRing(target)).toBe(true);

    const sent = server.traffic.requestsTo(request).length;
    const held = server.traffic.override(request, { hold: true, once: true });
    await page.keyboard.press("Enter");
    await held.reached;
    await expect(target).toHaveAttribute("aria-disabled", "true");
    await expect(target).toBeFocused();
    // While it is held down it takes no press.
    await page.keyboard.press("Enter");
    held.release();
    await expect(target).toBeEnabled();
    await expect(target).toBeFocused();
    expect(await hasFocusRing(target)).toBe(true);
    expect(server.traffic.requestsTo(request)).toHaveLength(sent + 1);
    await app.dismissToast();
  }
});

test("an action's outcome sets its tone, whatever its words", async ({ app, page, server }) => {
  server.players.add({ name: "Error404", isOnline: true });
  await app.signIn("players");
  const kick = page.locator(".player-row").filter({ hasText: "Error404" }).getByRole("button", { name: "Kick" });
  await kick.click();
  await app.field("Message").fill("Take a break");
  await app.button("Kick player").click();
  await app.expectToast("Submitted a kick request for Error404.");
  await expect(app.toast.locator(".app-notice")).toHaveClass(/app-notice-success/);

  // A player known only from the ban list has no history to load, and selecting one succeeds at once.
  server.players.add({ name: "failed-login", isBanned: true, hasHistory: false });
  await app.button("Refresh players").click();
  const banned = page.locator(".player-row").filter({ hasText: "failed-login" });
  await banned.getByRole("button", { name: "Details" }).click();
  await app.expectToast("Selected failed-login.");
  await expect(app.toast.locator(".app-notice")).toHaveClass(/app-notice-success/);

  await app.goTo("profiles");
  await app.field("Profile label").fill("failed-over");
  // The saved record opens the profile again, and the restore's own notice would follow this one.
  const restore = server.traffic.override("POST /api/auth/refresh", { hold: true });
  await app.button("Save profile").click();
  await app.expectToast("Saved profile failed-over.");
  await expect(app.toast.locator(".app-notice")).toHaveClass(/app-notice-success/);
  await restore.reached;
  restore.release();
  await app.expectToast("Operator session restored.");
});

test("after a sign-in the focus is on the new page, and Tab reaches a control clear of the notification", async ({
  app,
  page,
  server,
}) => {
  await app.start(server.profile);
  await app.field("Operator username").fill(server.owner.username);
  await app.field("Operator password").fill(server.owner.password);
  await app.button("Sign in").focus();
  await page.keyboard.press("Enter");
  await app.expectToast("Operator sign-in succeeded.");
  await app.expectRoute("dashboard");
  await expect(page.locator(".app-shell-main")).toBeFocused();

  await page.keyboard.press("Tab");
  const focused = page.locator(":focus");
  await expect(focused).toHaveAccessibleName("Start server");
  const [control, toast] = await Promise.all([focused.boundingBox(), app.toast.boundingBox()]);
  if (!control || !toast) throw new Error("The control or the notification is not on show.");
  const apart = (a: typeof control, b: typeof control) => a.y + a.height <= b.y || a.x + a.width <= b.x;
  expect(apart(control, toast) || apart(toast, control)).toBe(true);
});
