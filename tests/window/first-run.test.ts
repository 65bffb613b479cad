import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { expect, onTestFinished } from "vitest";
import { startStandIn } from "../../tools/stand-in-server";
import { fill, press, waitForRoute, waitForText } from "../support/desktop/page";
import { ClientWindow } from "../support/window";
import { test } from "./fixtures";

const password = "a password of ada's";

const filesHolding = (folder: string, secret: RegExp) =>
  readdirSync(folder, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => join(entry.parentPath, entry.name))
    .filter((path) => secret.test(readFileSync(path, "latin1")));

test("a new user's way: first start, restart, an outage, and a changed certificate", async ({ startDesktop }) => {
  const server = await startStandIn({ world: "fresh" });
  onTestFinished(() => server.close());
  const desktop = await startDesktop({ keyring: true });

  let window = await ClientWindow.open(desktop);
  await waitForText(window, "No profiles saved yet.");
  await fill(window, "Profile label", "Driftwood");
  await fill(window, "Server base URL", server.baseUrl);
  await press(window, "Save profile");
  await fill(window, "Owner bootstrap token", server.sessions.setupToken);
  await fill(window, "Owner username", "ada");
  await fill(window, "Owner password", password);
  await press(window, "Create owner account");
  await waitForRoute(window, "install");
  expect(await window.close()).toBe(0);

  window = await ClientWindow.open(desktop);
  await waitForRoute(window, "dashboard");
  await waitForText(window, "Connected");
  server.listener.goAway();
  await waitForText(window, "Live updates reconnecting");
  server.listener.comeBack();
  await window.waitFor("!document.querySelector('.status-banner')");
  expect(await window.close()).toBe(0);

  const pinned = server.fingerprint;
  server.listener.changeCertificate();
  window = await ClientWindow.open(desktop);
  const shown = await window.waitFor<string>("document.querySelector('[role=dialog]')?.innerText");
  expect(shown.match(/[0-9a-f]{64}/g)).toEqual([server.fingerprint, pinned]);
  await press(window, "Replace trust");
  // A sign-in is not carried over to a certificate that the user has only now accepted.
  await waitForRoute(window, "login");
  await fill(window, "Operator username", "ada");
  await fill(window, "Operator password", password);
  await press(window, "Sign in");
  await waitForRoute(window, "dashboard");
  expect(await window.close()).toBe(0);

  const secret = new RegExp(`${password}|${server.sessions.setupToken}|(access|refresh)-[0-9a-f]{8}-`);
  expect(filesHolding(desktop.home, secret)).toEqual([]);
});
