import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures";
import { holdChunk } from "./support/chunks";

declare global {
  var blankFrames: number;
  var sampledFrames: number;
}

/** Runs in the page: looks at the page's area in every frame, and counts the frames in which it showed nothing. */
function sampleFrames() {
  globalThis.blankFrames = 0;
  globalThis.sampledFrames = 0;
  const sample = () => {
    const main = document.querySelector(".app-shell-main");
    globalThis.sampledFrames++;
    if (!main?.textContent?.trim()) globalThis.blankFrames++;
    requestAnimationFrame(sample);
  };
  requestAnimationFrame(sample);
}

const frames = (page: Page) =>
  page.evaluate(() => ({ blank: globalThis.blankFrames, sampled: globalThis.sampledFrames }));

for (const { name, chunk, open, shown, focused } of [
  {
    name: "Events, from the navigation",
    chunk: "EventsWorkspace",
    open: (page: Page) => page.getByRole("button", { name: "Events", exact: true }).click(),
    shown: "events",
    focused: (page: Page) => page.getByRole("button", { name: "Events", exact: true }),
  },
  {
    name: "Change Password, from the account menu",
    chunk: "ChangePasswordPage",
    open: async (page: Page) => {
      await page.getByRole("button", { name: /^Account/ }).click();
      await page.getByRole("menuitem", { name: "Change Password" }).click();
    },
    shown: "change-password",
    // The entry leaves with its menu, and hands the focus to the page it led to.
    focused: (page: Page) => page.locator(".app-shell-main"),
  },
]) {
  test(`the first visit to ${name} paints no blank frame: the page being left stays until the code is in`, async ({
    app,
    page,
  }) => {
    await app.signIn("dashboard");
    await expect(page.getByRole("article", { name: "TARN events" })).toBeVisible();
    const held = await holdChunk(page, chunk);
    await page.evaluate(sampleFrames);
    await open(page);
    await held.reached;
    // A few frames pass with the code still away.
    await expect.poll(async () => (await frames(page)).sampled).toBeGreaterThan(5);
    await expect(page.getByRole("article", { name: "TARN events" })).toBeVisible();
    await app.expectRoute("dashboard");
    held.release();
    await app.expectRoute(shown);
    await expect(page.locator(".app-shell-main h2").first()).toBeVisible();
    expect((await frames(page)).blank).toBe(0);
    await expect(focused(page)).toBeFocused();
  });
}

test.describe("on a server without an owner", () => {
  test.use({ standIn: { world: "fresh" } });

  test("the owner's setup stays on show until the Install page's code is in", async ({ app, page, server }) => {
    await app.start(server.profile);
    await app.field("Owner bootstrap token").fill(server.sessions.setupToken);
    await app.field("Owner username").fill("ada");
    await app.field("Owner password").fill("long enough now");
    const held = await holdChunk(page, "InstallWorkflow");
    await page.evaluate(sampleFrames);
    await app.button("Create owner account").click();
    await held.reached;
    await expect.poll(async () => (await frames(page)).sampled).toBeGreaterThan(5);
    await expect(app.field("Owner username")).toBeVisible();
    held.release();
    await app.expectRoute("install");
    await expect(page.locator(".app-shell-main h2").first()).toBeVisible();
    expect((await frames(page)).blank).toBe(0);
  });
});
