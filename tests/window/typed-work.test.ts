import { expect } from "vitest";
import { fill, goTo, press, waitForField, waitForRoute, waitForText, waitForValue } from "../support/desktop/page";
import { saveSignIn } from "../support/desktop/sign-in";
import { ClientWindow, type Desktop } from "../support/window";
import { test } from "./fixtures";

async function openSignedIn(desktop: Desktop, server: Parameters<typeof saveSignIn>[1]) {
  await saveSignIn(desktop, server);
  const window = await ClientWindow.open(desktop);
  await window.waitFor("location.hash === '#/dashboard' && document.querySelector('.dashboard') !== null");
  return window;
}

async function typeServerName(window: ClientWindow, name: string) {
  await goTo(window, "settings");
  await waitForField(window, "Server Name");
  await fill(window, "Server Name", name);
  await waitForValue(window, "Server Name", name);
}

test("saving the backup settings keeps every destination on the server", async ({ startDesktop, server }) => {
  const destinationFolders = ["D:\\Backups", "\\\\nas\\palworld"];
  Object.assign(server.backups.settings, { destinationFolder: "D:\\Backups", destinationFolders });
  const window = await openSignedIn(await startDesktop({ keyring: true }), server);
  await press(window, "Backups");
  await waitForValue(window, "Retention count", "10");

  await fill(window, "Retention count", "4");
  await press(window, "Save backup settings");
  await waitForText(window, "Backup settings saved.");
  expect(server.backups.settings).toMatchObject({ maxBackups: 4, destinationFolders });
});

test("an event script and settings typed before the server restarted are back after signing in again", async ({
  startDesktop,
  server,
}) => {
  server.events.add({ name: "Greeter", script: "log(1)\n" });
  const desktop = await startDesktop({ keyring: true });
  const window = await openSignedIn(desktop, server);
  await typeServerName(window, "Juniper Valley");
  await goTo(window, "events");
  await waitForValue(window, "Event name", "Greeter");
  await fill(window, "Event name", "Greeter at dusk");
  await window.evaluate("document.querySelector('.cm-content').focus()");
  await desktop.run("xdotool", "key", "ctrl+End");
  await desktop.run("xdotool", "type", "# unsaved");
  await window.waitFor("document.querySelector('.cm-content').textContent.includes('# unsaved')");

  server.restart();
  await press(window, "Validate");
  await waitForText(window, "Sign-in required");
  await goTo(window, "profiles");
  await window.waitFor("document.querySelector('.profile-item')?.click() ?? true");
  await waitForRoute(window, "login");
  await fill(window, "Operator username", server.owner.username);
  await fill(window, "Operator password", server.owner.password);
  await press(window, "Sign in");
  await waitForText(window, "Your unsaved work from before the session ended is back");

  await goTo(window, "settings");
  await waitForValue(window, "Server Name", "Juniper Valley");
  await goTo(window, "events");
  await waitForValue(window, "Event name", "Greeter at dusk");
  await window.waitFor("document.querySelector('.cm-content').textContent === 'log(1)# unsaved'");
});

test("live updates come back by themselves once the access token has expired, and every edit stays", async ({
  startDesktop,
  server,
}) => {
  const window = await openSignedIn(await startDesktop({ keyring: true }), server);
  await typeServerName(window, "Juniper Valley");
  await server.stream.connected();
  // As after a sleep that no renewal ahead of time could cover.
  server.sessions.expireAccessTokens();

  const refreshes = server.traffic.requestsTo("POST /api/auth/refresh").length;
  const returned = server.stream.nextSocket();
  server.stream.breakAll();
  await returned;
  expect(server.traffic.requestsTo("POST /api/auth/refresh")).toHaveLength(refreshes + 1);
  await waitForValue(window, "Server Name", "Juniper Valley");
  expect(await window.evaluate("document.body.innerText.includes('Live updates disconnected')")).toBe(false);
});
