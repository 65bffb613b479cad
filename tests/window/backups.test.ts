import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { expect } from "vitest";
import { press, waitForText } from "../support/desktop/page";
import { saveSignIn } from "../support/desktop/sign-in";
import { ClientWindow } from "../support/window";
import { test } from "./fixtures";

/** With TARN_SCREENSHOTS naming a folder, saves the page there at the sizes of a large and a small window. */
async function saveScreenshots(window: ClientWindow, name: string) {
  const folder = process.env.TARN_SCREENSHOTS;
  if (!folder) return;
  for (const size of [
    { width: 1280, height: 860 },
    { width: 1080, height: 720 },
  ]) {
    await window.resize(size);
    const png = await window.driver.takeScreenshot();
    writeFileSync(join(folder, `${name}-${size.width}x${size.height}.png`), png, "base64");
  }
}

test("a backup is deleted only when the native box is accepted", async ({ startDesktop, server }) => {
  server.backups.add();
  const desktop = await startDesktop({ keyring: true });
  await saveSignIn(desktop, server);
  const window = await ClientWindow.open(desktop);
  await waitForText(window, "Operational controls");
  await press(window, "Backups");

  await press(window, "Delete backup");
  await (await window.dialog()).cancel();
  const refreshed = server.traffic.nextRequest("GET /api/backups");
  await press(window, "Refresh");
  await refreshed;
  expect(server.traffic.requestsTo("DELETE /api/backups/:id")).toEqual([]);

  await press(window, "Delete backup");
  await (await window.dialog()).accept();
  await waitForText(window, "No backups have been created yet.");
  expect(server.backups.items).toEqual([]);
});

test("a first load that met an outage says so in place of the settings, and runs again when the server is back", async ({
  startDesktop,
  server,
}) => {
  server.backups.settings.maxBackups = 99;
  const desktop = await startDesktop({ keyring: true });
  await saveSignIn(desktop, server);
  const window = await ClientWindow.open(desktop);
  // The stream connects while the restore still loads the server's tools, and a restore whose load fails signs out.
  await waitForText(window, "Operator session restored.");
  await window.waitFor(`document.querySelector('[aria-label="TARN event stream"]')?.innerText.includes("Connected")`);
  server.listener.goAway();
  await waitForText(window, "Live updates reconnecting");
  // By its address: the test is of the page, not of the way to it.
  await window.evaluate("void location.assign('#/backups')");
  await waitForText(window, "The backup settings could not be loaded.");
  expect(await window.evaluate("document.body.innerText.includes('Last successful backup')")).toBe(false);
  await saveScreenshots(window, "window-backups-outage");

  server.listener.comeBack();
  await waitForText(window, "Last successful backup: none yet");
  const retention =
    "[...document.querySelectorAll('label')].find((label) => label.innerText === 'Retention count').control";
  expect(await window.evaluate(`${retention}.value`)).toBe("99");
});
