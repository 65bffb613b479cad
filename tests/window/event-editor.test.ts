import { expect } from "vitest";
import { openEventEditor } from "../support/event-editor";
import { test } from "./fixtures";

/**
 * For a while after it opens, the completion list ignores keys, lest it catch one that was meant for the text. The
 * editor's own state says when that is over: its list's opening time and its delay, found as `EditorView.findFromDOM`
 * finds the view. Its clock is the page's.
 */
const completionTakesKeys = `(() => {
  const { state } = document.querySelector(".cm-content").cmTile.root.view;
  const values = [...state.values, ...state.config.staticValues];
  const list = values.find((value) => value?.open?.timestamp !== undefined)?.open;
  const delay = values.find((value) => typeof value?.interactionDelay === "number")?.interactionDelay;
  return list !== undefined && delay !== undefined && !list.disabled && Date.now() - list.timestamp >= delay;
})()`;

test("a script is typed, completed and saved with real key presses", async ({ server, startDesktop }) => {
  const stored = server.events.add({ name: "Greeter", script: "" });
  const desktop = await startDesktop({ keyring: true });
  const window = await openEventEditor(desktop, server);
  const textOf = (selector: string) => window.evaluate("document.querySelector(arguments[0])?.textContent", selector);

  async function complete(typed: string, option: string, key: string) {
    await desktop.run("xdotool", "type", typed);
    await expect.poll(() => textOf(".cm-content")).toContain(typed);
    await expect.poll(() => textOf("[role=option][aria-selected] .cm-completionLabel")).toBe(option);
    await window.waitFor(completionTakesKeys);
    await desktop.run("xdotool", "key", key);
  }

  await complete("sendGl", "sendGlobalMessage", "Return");
  await complete("lower($player.na", "$player.name", "Tab");
  // The inner bracket was closed by the editor, and typing it again steps over it.
  await desktop.run("xdotool", "type", "))");
  await expect.poll(() => textOf(".cm-content")).toBe("sendGlobalMessage(lower($player.name))");

  await desktop.run("xdotool", "key", "ctrl+s");
  await expect.poll(() => stored).toMatchObject({ revision: 2, script: "sendGlobalMessage(lower($player.name))" });
});

test("a plain text field has undo and redo, beginning with its own edits", async ({ server, startDesktop }) => {
  const stored = server.events.add({ name: "Greeter", script: "" });
  const desktop = await startDesktop({ keyring: true });
  const window = await openEventEditor(desktop, server);
  const fieldText = () => window.evaluate("document.activeElement.value");
  await desktop.run("xdotool", "type", "# 1");
  await window.waitFor("document.activeElement.textContent === '# 1'");
  await window.evaluate("document.querySelector('.events-editor-pane textarea').focus()");
  await desktop.run("xdotool", "type", "note");
  await expect.poll(fieldText).toBe("note");

  await desktop.run("xdotool", "key", "ctrl+z");
  await expect.poll(fieldText).toBe("");
  await desktop.run("xdotool", "key", "ctrl+shift+z");
  await expect.poll(fieldText).toBe("note");
  await desktop.run("xdotool", "key", "ctrl+z", "ctrl+s");
  await expect.poll(() => stored).toMatchObject({ revision: 2, description: "", script: "# 1" });
});
