import { expect } from "vitest";
import { click, press, waitForText } from "../support/desktop/page";
import { saveSignIn } from "../support/desktop/sign-in";
import { ClientWindow } from "../support/window";
import { test } from "./fixtures";

test("a task's time and zone are set by pointer and by keyboard", async ({ startDesktop, server }) => {
  const task = server.schedules.add({ name: "Nightly", script: "@Save" });
  const desktop = await startDesktop({ keyring: true });
  await saveSignIn(desktop, server);
  const window = await ClientWindow.open(desktop);
  await waitForText(window, "Operational controls");
  await press(window, "Schedules");

  await click(window, ".schedule-task");
  await click(window, "input[type=time]");
  // By its place, because its label follows the locale.
  await click(window, ".schedule-time-choices > :nth-child(20)");
  await press(window, ":45");
  await press(window, "Timezone");
  await press(window, "Asia/Tokyo");
  await press(window, "Save Task");
  await waitForText(window, 'Task "Nightly" updated.');
  expect(task.recurrence).toMatchObject({ at: "19:45", timezone: "Asia/Tokyo" });
  // The editor closes on its save, and gives the focus back to the task's row that opened it.
  await window.waitFor("document.activeElement?.matches('.schedule-task')");

  await click(window, ".schedule-task");
  await press(window, "Timezone");
  await desktop.run("xdotool", "type", "new york");
  await desktop.run("xdotool", "key", "Return");
  await window.waitFor("document.activeElement.textContent === 'America/New_York'");
  await click(window, "label[for]:has(+ .schedule-time)");
  // One digit each: the engine joins two only when they come within a second.
  await desktop.run("xdotool", "key", "9", "Right", "7", "Return");
  await expect.poll(() => task.recurrence.timezone).toBe("America/New_York");
  expect(task.recurrence.at).toMatch(/^(09|21):07$/);
});
