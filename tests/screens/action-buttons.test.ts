import { expect, test } from "./fixtures";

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
