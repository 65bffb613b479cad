import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures";

test.use({ standIn: { world: "running" } });

/** Every notice that is on show, the count of those behind it included. */
const shownNotices = (page: Page) => page.locator(".notification-text").allTextContents();

test("an outage gives one notice, which names what was asked for, however many pages meet it", async ({
  app,
  host,
  page,
  server,
}) => {
  await app.signIn("dashboard");
  server.listener.goAway();
  await expect(app.banner).toContainText("Live updates reconnecting");
  await app.goTo("players");
  const told = `error sending request for url (${server.baseUrl}/api/players)`;
  await expect.poll(() => shownNotices(page)).toEqual([told]);
  for (const route of ["schedules", "settings", "operators"]) {
    await app.goTo(route);
    await host.settled();
    expect(await shownNotices(page), route).toEqual([told]);
    await app.saveScreenshots(`outage-${route}`);
  }
  // Each page still shows its own failure.
  await expect(page.locator(".app-shell-main")).toContainText("error sending request for url");
  await app.dismissToast();

  // The next outage is told again, by whichever call meets it first.
  server.listener.comeBack();
  await expect(app.banner).toBeHidden();
  await host.settled();
  server.listener.goAway();
  await expect(app.banner).toContainText("Live updates reconnecting");
  await app.goTo("players");
  const anyRequest = /^error sending request for url \(https:\/\/[^/]+\/api\/(?!health\))[^ ]+\)$/;
  await expect.poll(() => shownNotices(page)).toEqual([expect.stringMatching(anyRequest)]);
});

for (const { route, press, told, next } of [
  {
    route: "players",
    press: "Refresh players",
    told: "The saved operator session is no longer valid. Sign in again for this server profile.",
    // The dashboard's poll of the live status meets the same loss, which no recovery can mend.
    next: "dashboard",
  },
  {
    route: "dashboard",
    press: "Refresh Palworld status",
    told: "The saved operator session is no longer valid. Sign in again before refreshing live status.",
    next: "players",
  },
]) {
  test(`a session lost on ${route} gives one notice, and leaves the user there, where the notice, the banner and the page all point to the sign-in`, async ({
    app,
    host,
    page,
    server,
  }) => {
    await app.signIn(route);
    // The page's own load, started as it is put in, must not be the one that meets the loss.
    await expect(app.button(press)).toBeVisible();
    await host.settled();
    server.sessions.revoke();
    await app.button(press).click();
    await expect.poll(() => shownNotices(page)).toEqual([told]);
    await app.goTo(next);
    await expect(app.banner).toContainText("Sign-in required");
    await host.settled();
    expect(await shownNotices(page)).toEqual([told]);
    await app.expectRoute(next);
    await expect(app.banner.getByRole("button")).toHaveText("Open sign-in");
    const main = page.locator(".app-shell-main");
    await expect(main.getByRole("button")).toHaveText(["Open sign-in"]);
    await app.saveScreenshots(`lost-session-on-${route}`);
    await main.getByRole("button", { name: "Open sign-in" }).click();
    await app.expectRoute("login");
  });
}
