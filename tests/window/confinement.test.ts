import { expect } from "vitest";
import { engineSettingPassedOn } from "../support/opener";
import type { ClientWindow } from "../support/window";
import { test } from "./fixtures";

/** Covers the page, so that a test does not depend on what it shows. */
const cover = (window: ClientWindow, html: string) =>
  window.evaluate(
    "document.documentElement.insertAdjacentHTML('beforeend', arguments[0])",
    `<div id="cover" style="position: fixed; inset: 0; z-index: 99999; background: white">${html}</div>`,
  );

test("links and new windows go to the system's browser, within the URL scope", async ({ window, desktop }) => {
  const click = (link: object, keys: object = {}) =>
    window.evaluate(
      `document.body.appendChild(Object.assign(document.createElement("a"), arguments[0]))
        .dispatchEvent(new MouseEvent("click", { bubbles: true, cancelable: true, ...arguments[1] }))`,
      link,
      keys,
    );
  await window.evaluate("addEventListener('click', (e) => e.target.id === 'handled' && e.preventDefault(), true)");

  await click({ href: "https://example.com/handled", target: "_blank", id: "handled" });
  await click({ href: "ftp://example.com/", target: "_blank" });
  await window.evaluate("void open('ftp://example.com/')");
  await click({ href: "https://example.com/plain" });

  await click({ href: "https://example.com/blank", target: "_blank" });
  await click({ href: "https://example.com/control" }, { ctrlKey: true });
  await click({ href: "mailto:owner@example.com" }, { shiftKey: true });
  await window.evaluate("void open('https://example.com/open', '_blank', 'noopener,noreferrer')");

  await expect
    .poll(() => desktop.opened().sort())
    .toEqual([
      ...["blank", "control", "open"].map((path) => `https://example.com/${path}`),
      "mailto:owner@example.com",
    ]);
  expect(await window.driver.getAllWindowHandles()).toHaveLength(1);
  // The page's engine settings are not passed on to the programs that the client opens.
  await expect.poll(() => engineSettingPassedOn(desktop.home)).toEqual(Array(4).fill("unset unset"));
});

test("neither the page nor a frame in it can load another origin, and so reach the bridge", async ({ window }) => {
  const intruder = `<script>const call = new XMLHttpRequest(); call.open("POST", "tarn://localhost/bridge/call");
    call.send('{"path": "intruded", "text": ""}\\nwrite_local_text_file')</script>`;
  const intruderUrl = `data:text/html,${encodeURIComponent(intruder)}`;
  const addFrame = `document.body.appendChild(Object.assign(document.createElement("iframe"), arguments[0]))`;

  await window.evaluate(`void ${addFrame}`, { src: intruderUrl });
  await window.evaluate(`void ${addFrame}`, { srcdoc: intruder, sandbox: "allow-scripts" });
  for (const url of [intruderUrl, "about:blank", "file:///etc/hostname", "tarn://localhost.example/"]) {
    await window.evaluate("void location.assign(arguments[0])", url);
  }
  // A frame of our own origin is asked for last and has further to go, so by its load the others have been decided.
  await window.evaluate(`new Promise((loaded) => { ${addFrame}.onload = () => loaded() })`, { src: "/favicon.svg" });

  expect(await window.evaluate("location.origin")).toBe("tarn://localhost");
  await expect(window.call("read_local_text_file", { path: "intruded" })).rejects.toMatch(/^No such file/);
});

test("only a text field has a context menu", async ({ window, desktop }) => {
  await cover(window, `<input style="position: fixed; left: 0; top: 0; width: 200px; height: 100px">`);
  await window.evaluate("addEventListener('keydown', (key) => { globalThis.pressed = key.key })");

  // An open menu would take the key for itself.
  await window.frame.click(600, 400, 3);
  await window.evaluate("new Promise((painted) => requestAnimationFrame(() => painted()))");
  await window.frame.press("x");
  await window.waitFor("globalThis.pressed === 'x'");

  const shown = async () => (await desktop.run("xdotool", "search", "--onlyvisible", "--class", "tarn")).split("\n");
  expect(await shown()).toHaveLength(1);
  await window.frame.click(50, 50, 3);
  await expect.poll(shown).toHaveLength(2);
});
