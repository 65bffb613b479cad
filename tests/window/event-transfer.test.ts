import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { By } from "selenium-webdriver";
import { expect, onTestFinished } from "vitest";
import { type StandIn, startStandIn } from "../../tools/stand-in-server";
import { press, waitForRoute, waitForText } from "../support/desktop/page";
import { openEventEditor } from "../support/event-editor";
import type { ClientWindow } from "../support/window";
import { test } from "./fixtures";

async function importFile(window: ClientWindow, file: string) {
  await press(window, "Import");
  await (await window.dialog()).choose(file);
}

test("events travel from one server to another through the native dialogs", async ({ server, startDesktop }) => {
  const source = await startStandIn({ world: "demo" });
  onTestFinished(() => source.close());
  const desktop = await startDesktop({ keyring: true });
  const file = join(desktop.home, "events.json");

  let window = await openEventEditor(desktop, source);
  await press(window, "Export");
  await waitForText(window, "11 selected");
  await press(window, "Export selected");
  await (await window.dialog()).choose(file);
  await waitForText(window, "Exported 11 event(s).");
  expect(await window.close()).toBe(0);

  const resident = server.events.add({ name: "Resident" });
  window = await openEventEditor(desktop, server);
  await importFile(window, file);
  await waitForText(window, "Warnings require confirmation");
  await window.driver.findElement(By.xpath("//label[contains(., 'I understand')]")).click();
  await window.driver.navigate().refresh();
  await waitForText(window, "Warnings require confirmation");

  server.events.transfer.reviews.clear();
  await press(window, "Apply selected imports");
  await waitForText(window, "Review any updated warnings or duplicates, then apply again.");
  await press(window, "Apply selected imports");
  await waitForRoute(window, "events");
  await waitForText(window, "Chat commands");

  const contents = (events: StandIn["events"]["definitions"]) => events.map(({ name, script }) => ({ name, script }));
  const portable = source.events.definitions.filter(
    (event) => event.source === "USER" && source.events.types.some(({ key }) => key === event.eventTypeKey),
  );
  expect(contents(server.events.definitions)).toEqual(contents([resident, ...portable]));
  expect(server.events.library.functionNames).toContain("announce");
});

test("a file that cannot be imported says why, and changes nothing", async ({ server, startDesktop }) => {
  server.events.add({ name: "Untouched" });
  const desktop = await startDesktop({ keyring: true });
  const window = await openEventEditor(desktop, server);
  const files = [
    ['{"name": "something else"}', "The file is not a TARN event bundle."],
    [Buffer.from([0xff, 0xfe, 0x7b, 0x00]), "The file could not be read: stream did not contain valid UTF-8"],
    [Buffer.alloc(50 * 1024 * 1024, "x"), "The file is larger than the 5 MB that an event bundle may have."],
  ] as const;

  for (const [content, error] of files) {
    const file = join(desktop.home, "bad.json");
    writeFileSync(file, content);
    await importFile(window, file);
    await waitForText(window, error);
  }
  await waitForRoute(window, "events");
  await waitForText(window, "Untouched");
  expect(server.events.definitions).toHaveLength(1);
});
