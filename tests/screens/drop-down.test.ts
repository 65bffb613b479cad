import type { Locator } from "@playwright/test";
import { expect, test } from "./fixtures";

const edges = (element: Locator) => element.evaluate((box) => box.getBoundingClientRect().toJSON());

test("a list hangs out of its dialog, and opens upwards where the window ends", async ({ app, page, server }) => {
  for (let shift = 10; shift < 30; shift++) server.directory.addRole({ name: `Shift ${shift}`, permissions: {} });
  await page.setViewportSize({ width: 1080, height: 1000 });
  await app.signIn("operators");
  await app.button("Add user").click();
  const role = page.getByRole("combobox", { name: "Role" });
  const list = page.getByRole("listbox");

  await role.click();
  await expect(list).toBeInViewport({ ratio: 1 });
  expect((await edges(list)).bottom).toBeGreaterThan((await edges(app.dialog)).bottom);
  expect(await app.dialog.locator(".modal-body").evaluate((body) => body.scrollHeight - body.clientHeight)).toBe(0);
  await role.press("Escape");

  await page.setViewportSize({ width: 1080, height: 600 });
  await role.press("End");
  await expect(list).toBeInViewport({ ratio: 1 });
  await expect(page.getByRole("option").last()).toBeInViewport();
  expect((await edges(list)).bottom).toBeLessThan((await edges(role)).top);
  await list.getByText("Shift 17").click();
  await expect(role).toHaveText("Shift 17");
});

test("a list follows its scrolling panel, and closes once its field is out of sight", async ({ app, page }) => {
  await app.signIn("settings");
  await page.getByRole("tab", { name: "Combat & PvP" }).click();
  const panel = page.getByRole("tabpanel", { name: "Combat & PvP" });
  const penalty = page.getByRole("combobox", { name: "Death Penalty" });
  const list = page.getByRole("listbox");

  await penalty.click();
  const { top } = await edges(list);
  await panel.evaluate((box) => box.scrollBy(0, 40));
  await expect.poll(async () => (await edges(list)).top).toBeCloseTo(top - 40, 0);
  await panel.evaluate((box) => box.scrollBy(0, 400));
  await expect(list).toBeHidden();

  await page.keyboard.press("ArrowDown");
  await expect(penalty).toBeInViewport();
  await expect(list).toBeInViewport({ ratio: 1 });
});
