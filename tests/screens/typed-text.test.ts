import { expect, test } from "./fixtures";

test.use({ standIn: { world: "running" } });

test("an announcement and a console command typed before a lost session are back after the next sign-in", async ({
  app,
  page,
  server,
}) => {
  await app.signIn("dashboard");
  await app.field("Announcement message").fill("Restart at nine");
  await app.goTo("console");
  await app.field("Freeform console command").fill("ShowPlayers");

  server.sessions.revoke();
  // The dashboard's own load meets the lost session.
  await app.goTo("dashboard");
  await app.expectErrorToast("Sign in again for this server profile.");
  await app.dismissToast();
  await app.goTo("profiles");
  await page.locator(".profile-item").click();
  await app.field("Operator username").fill(server.owner.username);
  await app.field("Operator password").fill(server.owner.password);
  await app.button("Sign in").click();
  await app.expectToast(/is back: the announcement and the console command\.$/);
  await app.goTo("dashboard");
  await expect(app.field("Announcement message")).toHaveValue("Restart at nine");
  await app.goTo("console");
  await expect(app.field("Freeform console command")).toHaveValue("ShowPlayers");
});
