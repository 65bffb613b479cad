import { expect } from "vitest";
import { test } from "./fixtures";

test("the packaged page loads, with the web platform that it relies on", async ({ window }) => {
  await window.waitFor("document.querySelector('#root').childElementCount > 0");

  const fetched = (path: string) => window.evaluate("fetch(arguments[0]).then((answer) => answer.text())", path);
  expect(await fetched("/%66avicon.svg?v=1#x")).toMatch(/^<svg/);
  expect(await fetched("/dashboard")).toMatch(/^<!doctype html>/);

  expect(await window.evaluate("[isSecureContext, typeof navigator.clipboard.writeText]")).toEqual([true, "function"]);
  expect(await window.evaluate("new Intl.NumberFormat(navigator.language).format(1234.5)")).toBe("1,234.5");
});

test("a call resolves with its result or rejects with its text, whatever characters they hold", async ({ window }) => {
  const text = `\0\u2028"😀\\${"large ".repeat(100_000)}`;
  expect(await window.call("write_local_text_file", { path: "a.txt", text })).toBeNull();
  expect(await window.call("read_local_text_file", { path: "a.txt" })).toBe(text);

  await expect(window.call("open_local_path", { path: " " })).rejects.toBe("path is required");
  await expect(window.call("plugin:window|set_size")).rejects.toBe("Command plugin:window|set_size not allowed by ACL");
  await expect(window.call("read_local_text_file", { path: "\ud800" })).rejects.toMatch(/hex escape|surrogate/);
  expect(await window.evaluate("__TARN_BRIDGE__.invoke('open_local_path', new Uint8Array(1)).catch(String)")).toMatch(
    /but the IPC call used a bytes payload$/,
  );
  expect(await window.evaluate("__TARN_BRIDGE__.invoke('close_client\\0\\n\\ud800').catch(JSON.stringify)")).toBe(
    JSON.stringify("Command close_client\0\n\ufffd not found"),
  );
});

test("calls are taken in the order that the page made them, however many are under way", async ({ window }) => {
  // Each subscription's number is given out as its call is taken.
  const numbers = await window.evaluate<number[]>(
    "Promise.all(Array.from({ length: 300 }, () => __TARN_BRIDGE__.invoke('plugin:event|listen', { event: 'x' })))",
  );
  expect(numbers).toEqual(numbers.toSorted((first, second) => first - second));
});
