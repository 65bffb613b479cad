import type { Page } from "@playwright/test";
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

test("an action's outcome sets its tone, whatever its words", async ({ app, page, server }) => {
  server.players.add({ name: "Error404", isOnline: true });
  await app.signIn("players");
  const kick = page.locator(".player-row").filter({ hasText: "Error404" }).getByRole("button", { name: "Kick" });
  await kick.click();
  await app.field("Message").fill("Take a break");
  await app.button("Kick player").click();
  await app.expectToast("Submitted a kick request for Error404.");
  await expect(app.toast.locator(".app-notice")).toHaveClass(/app-notice-success/);

  await app.goTo("profiles");
  await app.field("Profile label").fill("failed-over");
  await app.button("Save profile").click();
  await app.expectToast("Saved profile failed-over.");
  await expect(app.toast.locator(".app-notice")).toHaveClass(/app-notice-success/);
});
