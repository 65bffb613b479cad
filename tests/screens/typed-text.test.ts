import { expect, test } from "./fixtures";
import type { App } from "./support/app";

test.use({ standIn: { world: "running" } });

test("an announcement and a console command typed before a lost session are back after the next sign-in", async ({
  app,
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
  await app.signInAgain();
  await app.expectToast(/is back: the announcement and the console command\.$/);
  await app.goTo("dashboard");
  await expect(app.field("Announcement message")).toHaveValue("Restart at nine");
  await app.goTo("console");
  await expect(app.field("Freeform console command")).toHaveValue("ShowPlayers");
});

test("a profile's unsaved edits survive a change of page", async ({ app }) => {
  await app.signIn("profiles");
  await app.field("Profile label").fill("Juniper box");
  await app.goTo("client-settings");
  await app.goTo("profiles");
  await expect(app.field("Profile label")).toHaveValue("Juniper box");
});

test("saving the signed-in profile with another address asks before it ends the sign-in and what is typed under it", async ({
  app,
  client,
  host,
  server,
}) => {
  await app.signIn("dashboard");
  await app.field("Announcement message").fill("Restart at nine");
  await app.goTo("profiles");
  const elsewhere = server.profile.baseUrl.replace("127.0.0.1", "localhost");
  await app.field("Server base URL").fill(elsewhere);

  host.answerNextDialog(false);
  await app.button("Save profile").click();
  await expect
    .poll(() => host.callsOf("plugin:dialog|message"))
    .toEqual([{ message: "Leave this sign-in and discard your unsaved changes?", buttons: "okCancel" }]);
  await expect(app.field("Server base URL")).toHaveValue(elsewhere);
  await app.goTo("dashboard");
  await expect(app.field("Announcement message")).toHaveValue("Restart at nine");
  await app.goTo("profiles");
  expect((await client.commands.list_connection_profiles()).map(({ baseUrl }) => baseUrl)).toEqual([
    server.profile.baseUrl,
  ]);

  host.answerNextDialog(true);
  await app.button("Save profile").click();
  await app.expectRoute("login");
  expect((await client.commands.list_connection_profiles()).map(({ baseUrl }) => baseUrl)).toEqual([elsewhere]);
});

test.describe("typed before signing in", () => {
  test("the sign-in form keeps what is typed across a change of page", async ({ app, server }) => {
    await app.start(server.profile);
    await app.expectRoute("login");
    await app.field("Operator username").fill(server.owner.username);
    await app.field("Operator password").fill(server.owner.password);
    await app.goTo("client-settings");
    await app.goTo("login");
    await expect(app.field("Operator username")).toHaveValue(server.owner.username);
    await expect(app.field("Operator password")).toHaveValue(server.owner.password);
  });
});

test.describe("on a server without an owner", () => {
  test.use({ standIn: { world: "fresh" } });

  test("the owner set-up keeps what is typed across a change of page", async ({ app, server }) => {
    await app.start(server.profile);
    await app.field("Owner bootstrap token").fill(server.sessions.setupToken);
    await app.field("Owner username").fill("ada");
    await app.goTo("client-settings");
    await app.goTo("owner-bootstrap");
    await expect(app.field("Owner bootstrap token")).toHaveValue(server.sessions.setupToken);
    await expect(app.field("Owner username")).toHaveValue("ada");
  });
});

test("work typed before a password change is back with the sign-in under the new password", async ({
  app,
  page,
  server,
}) => {
  await app.signIn("dashboard");
  await app.field("Announcement message").fill("Restart at nine");
  await app.goTo("change-password");
  await app.field("Current password").fill(server.owner.password);
  await app.field("New password").fill("a new long password");
  await app.field("Confirm new password").fill("a new long password");
  await app.button("Change password").click();
  await app.expectToast("Password changed. Please sign in again with your new password.");

  await app.signInAgain({ username: server.owner.username, password: "a new long password" });
  await app.expectToast(
    "Operator sign-in succeeded. Your unsaved work from before the session ended is back: the announcement.",
  );
  await app.goTo("dashboard");
  await expect(app.field("Announcement message")).toHaveValue("Restart at nine");
  await expect(page.getByRole("button", { name: "Send announcement" })).toBeEnabled();
});

/** On the sign-in page: the same operator's sign-in brings back the announcement typed under the last one. */
async function signInForTheAnnouncement(app: App, { username, password }: { username: string; password: string }) {
  await app.field("Operator username").fill(username);
  await app.field("Operator password").fill(password);
  await app.button("Sign in").click();
  await app.expectToast("is back: the announcement.");
  await app.goTo("dashboard");
  await expect(app.field("Announcement message")).toHaveValue("Restart at nine");
}

test("work typed under a sign-in that a reopening of its profile cannot restore is back with the next sign-in", async ({
  app,
  client,
  server,
}) => {
  await app.signIn("dashboard");
  await app.field("Announcement message").fill("Restart at nine");
  // Saved once with another pin, the profile has lost its saved sign-in; the session on show goes on.
  await client.commands.save_connection_profile({ ...server.profile, pinnedServerIdentity: "0".repeat(64) });
  await client.commands.save_connection_profile(server.profile);

  await app.goTo("profiles");
  await app.field("Profile label").fill("Juniper box");
  await app.button("Save profile").click();
  await app.expectRoute("login");
  await signInForTheAnnouncement(app, server.owner);
});

test("work typed before the server's identity is replaced comes back with the same operator's next sign-in", async ({
  app,
  server,
}) => {
  await app.signIn("dashboard");
  await app.field("Announcement message").fill("Restart at nine");
  server.listener.changeCertificate();
  await app.button("Refresh Palworld status").click();
  await app.banner.getByRole("button", { name: "Replace trust" }).click();
  await app.dialog.getByRole("button", { name: "Replace trust" }).click();
  await app.expectRoute("login");
  await signInForTheAnnouncement(app, server.owner);
});
