import { expect } from "vitest";
import { openEventEditor } from "../support/event-editor";
import { test } from "./fixtures";

test("a script is typed, completed and saved with real key presses", async ({ server, startDesktop }) => {
  const stored = server.events.add({ name: "Greeter", script: "" });
  const desktop = await startDesktop({ keyring: true });
  const window = await openEventEditor(desktop, server);
  const script = () => window.evaluate<string>("document.querySelector('.cm-content').textContent");

  async function complete(typed: string, option: string, key: string) {
    await desktop.run("xdotool", "type", typed);
    // The list ignores keys for a moment after it has opened, lest it catch one that was meant for the text.
    await window.waitFor(
      `(() => {
        const offered = document.querySelector('.cm-tooltip-autocomplete:not(.cm-tooltip-autocomplete-disabled) [aria-selected] .cm-completionLabel');
        globalThis.offeredSince = offered?.textContent === arguments[0] ? (globalThis.offeredSince ?? Date.now()) : null;
        return offeredSince !== null && Date.now() - offeredSince > 100 && document.querySelector('.cm-content').textContent.includes(arguments[1]);
      })()`,
      option,
      typed,
    );
    await desktop.run("xdotool", "key", key);
  }

  await complete("sendGl", "sendGlobalMessage", "Return");
  await complete("lower($player.na", "$player.name", "Tab");
  // The inner bracket was closed by the editor, and typing it again steps over it.
  await desktop.run("xdotool", "type", "))");
  await expect.poll(script).toBe("sendGlobalMessage(lower($player.name))");

  await desktop.run("xdotool", "key", "ctrl+s");
  await expect.poll(() => stored).toMatchObject({ revision: 2, script: "sendGlobalMessage(lower($player.name))" });
});
