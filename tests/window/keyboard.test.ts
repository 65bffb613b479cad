import { By, Key } from "selenium-webdriver";
import { expect } from "vitest";
import { fill, press, waitForRoute, waitForText } from "../support/desktop/page";
import { Headless } from "../support/headless";
import { until } from "../support/until";
import { ClientWindow } from "../support/window";
import { test } from "./fixtures";

interface Box {
  left: number;
  right: number;
  top: number;
  bottom: number;
}

const overlap = (one: Box, other: Box) =>
  one.left < other.right && other.left < one.right && one.top < other.bottom && other.top < one.bottom;

test("by keyboard: a sign-in hands the focus to a control in view, and a busy button keeps it", async ({
  startDesktop,
  server,
}) => {
  const desktop = await startDesktop({ keyring: true });
  const client = new Headless({ home: desktop.home, env: desktop.keyring?.env });
  await client.commands.save_connection_profile(server.profile);
  await client.commands.save_last_selected_profile_id(server.profile.id);
  await client.stop();

  const window = await ClientWindow.open(desktop);
  await fill(window, "Operator username", server.owner.username);
  await fill(window, "Operator password", server.owner.password);
  await window.driver.findElement(By.xpath('//button[normalize-space()="Sign in"]')).sendKeys(Key.ENTER);
  await waitForRoute(window, "dashboard");
  await waitForText(window, "Operator sign-in succeeded.");
  // Pointed at, the toast stays, however slow the machine.
  await window.waitFor(
    "document.querySelector('.notification-toast')?.dispatchEvent(new PointerEvent('pointerover', { bubbles: true }))",
  );

  await window.driver.actions().sendKeys(Key.TAB).perform();
  const [focused, toast] = await window.evaluate<[Box & { name: string }, Box]>(
    "[document.activeElement, document.querySelector('.notification-toast')].map((element) => ({ name: element.innerText || element.ariaLabel, ...element.getBoundingClientRect().toJSON() }))",
  );
  expect(focused.name).not.toBe("");
  expect(overlap(focused, toast)).toBe(false);

  await press(window, "Players");
  await waitForText(window, "Players appear here");
  // Until the roster that the visit asks for is in, the button reads "Refreshing...", and the same words stand elsewhere.
  const refreshButton = By.xpath('//button[normalize-space()="Refresh players"]');
  await until("the Refresh players button", async () => (await window.driver.findElements(refreshButton)).length > 0);
  const refresh = await window.driver.findElement(refreshButton);
  await window.waitFor("!arguments[0].disabled", refresh);
  const held = server.traffic.override("GET /api/players", { hold: true, once: true });
  await refresh.sendKeys(Key.ENTER);
  await held.reached;
  const focusedState = "[document.activeElement === arguments[0], arguments[0].matches(':focus-visible')]";
  expect(await window.evaluate(focusedState, refresh)).toEqual([true, true]);
  held.release();
  await window.waitFor("!arguments[0].hasAttribute('aria-disabled')", refresh);
  expect(await window.evaluate(focusedState, refresh)).toEqual([true, true]);
});
