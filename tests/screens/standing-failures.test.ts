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

test("a lost session gives one notice, and leaves the user on the page, where the banner offers the sign-in", async ({
  app,
  host,
  page,
  server,
}) => {
  await app.signIn("players");
  server.sessions.revoke();
  await app.button("Refresh players").click();
  const told = "The saved operator session is no longer valid. Sign in again for this server profile.";
  await expect.poll(() => shownNotices(page)).toEqual([told]);
  // The dashboard's poll of the live status meets the same loss, which no recovery can mend.
  await app.goTo("dashboard");
  await expect(app.banner).toContainText("Sign-in required");
  await host.settled();
  expect(await shownNotices(page)).toEqual([told]);
  await app.expectRoute("dashboard");
  await app.saveScreenshots("lost-session-one-notice");
  await app.banner.getByRole("button", { name: "Open sign-in" }).click();
  await app.expectRoute("login");
});
