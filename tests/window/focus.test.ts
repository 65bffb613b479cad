import { By, Key } from "selenium-webdriver";
import { expect, onTestFinished } from "vitest";
import { startStandIn } from "../../tools/stand-in-server";
import { fill, press, waitForText } from "../support/desktop/page";
import { saveSignIn } from "../support/desktop/sign-in";
import { ClientWindow } from "../support/window";
import { test } from "./fixtures";

/** Presses the first enabled button of that name, inside `within` if given, by keyboard. */
async function pressByKeyboard(window: ClientWindow, name: string, within = "") {
  const xpath = `${within}//button[not(@disabled)][normalize-space()="${name}"]`;
  await window.waitFor("document.evaluate(arguments[0], document, null, 9).singleNodeValue", xpath);
  const buttons = await window.driver.findElements(By.xpath(xpath));
  await buttons[0]?.sendKeys(Key.ENTER);
}

/** The name of the control that holds the focus, and whether it stands inside the element that `selector` finds. */
const focusedIn = (window: ClientWindow, selector: string) =>
  window.evaluate<[string, boolean]>(
    "[document.activeElement.textContent.trim(), !!document.activeElement.closest(arguments[0])]",
    selector,
  );

test("by keyboard: after a kick, a deleted backup and a confirmed stop the focus stays where the user was, until they move it", async ({
  startDesktop,
}) => {
  const server = await startStandIn({ world: "running" });
  onTestFinished(() => server.close());
  server.players.add({ name: "Juniper", isOnline: true });
  for (const createdAt of ["2026-12-01T20:00:00.000Z", "2026-12-02T20:00:00.000Z"]) server.backups.add({ createdAt });
  const desktop = await startDesktop({ keyring: true });
  await saveSignIn(desktop, server);
  const window = await ClientWindow.open(desktop);
  await waitForText(window, "Operational controls");

  await press(window, "Players");
  await pressByKeyboard(window, "Kick", "//tr[contains(., 'Juniper')]");
  await fill(window, "Message", "Take a break");
  await pressByKeyboard(window, "Kick player");
  await waitForText(window, "Submitted a kick request for Juniper.");
  await window.waitFor("!document.querySelector('[role=dialog]')");
  expect(await focusedIn(window, ".player-row")).toEqual(["Ban", true]);

  await press(window, "Backups");
  await pressByKeyboard(window, "Delete backup");
  await (await window.dialog()).accept();
  await window.waitFor("document.querySelectorAll('.backup-card').length === 1");
  await waitForText(window, "Backup deleted.");
  expect(await focusedIn(window, ".backup-card")).toEqual(["Delete backup", true]);

  // Last, since a stopped server has no one online to kick.
  await press(window, "Dashboard");
  await pressByKeyboard(window, "Stop server");
  await pressByKeyboard(window, "Confirm stop server");
  await waitForText(window, "Server stopped.");
  await window.waitFor("document.activeElement.textContent.trim() === 'Stop server'");
  expect(await focusedIn(window, ".dashboard-controls")).toEqual(["Stop server", true]);

  // The dimmed button keeps the focus only until the user moves it: by Tab, then by a click, and typing goes there.
  await window.driver.actions().sendKeys(Key.TAB).perform();
  expect((await focusedIn(window, ".dashboard-controls"))[0]).not.toBe("Stop server");
  await window.driver.findElement(By.css("textarea")).click();
  await window.driver.actions().sendKeys("Back in five minutes").perform();
  expect(await window.evaluate("[document.activeElement.tagName, document.activeElement.value]")).toEqual([
    "TEXTAREA",
    "Back in five minutes",
  ]);
});

test("by keyboard: a no to Log Out's question in the native box leaves the focus on the account menu's trigger", async ({
  startDesktop,
}) => {
  const server = await startStandIn({ world: "running" });
  onTestFinished(() => server.close());
  const desktop = await startDesktop({ keyring: true });
  await saveSignIn(desktop, server);
  const window = await ClientWindow.open(desktop);
  await waitForText(window, "Operational controls");
  await fill(window, "Announcement message", "Back in five minutes");

  await window.driver.findElement(By.css(".account-menu-trigger")).sendKeys(Key.ENTER);
  await pressByKeyboard(window, "Log Out");
  await (await window.dialog()).cancel();
  await window.waitFor("!document.querySelector('.account-menu-panel')");
  await window.waitFor("document.activeElement.matches('.account-menu-trigger')");
  await window.driver.actions().sendKeys(Key.ENTER).perform();
  await window.waitFor("!!document.querySelector('.account-menu-panel')");
});
