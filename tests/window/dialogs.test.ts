import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { expect } from "vitest";
import { test } from "./fixtures";

const filters = [{ name: "JSON", extensions: ["json"] }];

test("the pickers answer with the chosen path, or with null", async ({ window, desktop }) => {
  const folder = join(desktop.home, "my exports");
  const file = join(folder, "events.json");
  mkdirSync(folder);
  writeFileSync(file, "{}");

  const opened = await window.begin("plugin:dialog|open", { title: "Import events", directory: false, filters });
  const picker = await window.dialog();
  expect(await picker.title()).toBe("Import events");
  await picker.choose(file);
  expect(await opened()).toBe(file);

  const chosen = await window.begin("plugin:dialog|open", { title: "Folder", directory: true, defaultPath: "C:\\Pal" });
  await (await window.dialog()).choose(folder);
  expect(await chosen()).toBe(folder);

  const proposed = join(folder, "new.json");
  const saved = await window.begin("plugin:dialog|save", { title: "Export", defaultPath: proposed, filters });
  await (await window.dialog()).accept();
  expect(await saved()).toBe(proposed);

  const cancelled = await window.begin("plugin:dialog|save", { title: "Export", defaultPath: "tarn-events.json" });
  await (await window.dialog()).cancel();
  expect(await cancelled()).toBeNull();
});

test("a confirmation is true only when accepted", async ({ window }) => {
  const answers = [];
  for (const answer of ["accept", "cancel", "close"] as const) {
    const accepted = await window.begin("plugin:dialog|message", { message: "Delete 100%s?", buttons: "okCancel" });
    await (await window.dialog())[answer]();
    answers.push(await accepted());
  }
  expect(answers).toEqual([true, false, false]);
});

test("a box fits into the smallest window, whatever name its question quotes", async ({ window }) => {
  for (const name of ["W", "x\n", "zwölf 😀 "]) {
    await window.begin("plugin:dialog|message", { message: `Delete "${name.repeat(9000)}"?`, buttons: "okCancel" });
    const box = await window.dialog();
    const { width, height } = await box.size();
    expect(width, name).toBeLessThan(1080);
    expect(height, name).toBeLessThan(720);
    await box.cancel();
  }
});

test("the page's alert is a native box, behind which the page and its calls go on", async ({ window }) => {
  await window.evaluate("alert('Saved.')");
  const box = await window.dialog();
  expect(await window.call("plugin:app|name")).toBe("TARN Client");
  await box.accept();
});
