import { expect } from "vitest";
import { press, waitForText } from "../support/desktop/page";
import { saveSignIn } from "../support/desktop/sign-in";
import { ClientWindow } from "../support/window";
import { test } from "./fixtures";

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
