import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, realpathSync, symlinkSync, writeFileSync } from "node:fs";
import { createServer, type Socket } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, expect } from "vitest";
import identity from "../../config/identity.json" with { type: "json" };
import { installRecordingOpener } from "../support/opener";
import { within } from "../support/until";
import { test as base } from "./fixtures";

const test = base.extend<{ opened: () => string[] }>({
  opened: ({ client }, use) => use(installRecordingOpener(client.home)),
});

const notFound = "No such file or directory (os error 2)";

describe("text files", () => {
  test("are written and read byte for byte, under their untrimmed name", async ({ client }) => {
    const text = "\ufeffzwölf\r\n\0😀";
    await client.commands.write_local_text_file(" a.txt ", "a longer text that the next one replaces");
    expect(await client.commands.write_local_text_file(" a.txt ", text)).toBeNull();

    expect(readFileSync(join(client.home, " a.txt "))).toEqual(Buffer.from(text));
    expect(await client.commands.read_local_text_file(" a.txt ")).toBe(text);
    expect(await client.failure("read_local_text_file", { path: "a.txt" })).toBe(notFound);
  });

  test("fail with the file system's own text", async ({ client }) => {
    writeFileSync(join(client.home, "latin1.txt"), Buffer.from("zwölf", "latin1"));
    expect(await client.failure("read_local_text_file", { path: "latin1.txt" })).toBe(
      "stream did not contain valid UTF-8",
    );
    expect(await client.failure("write_local_text_file", { path: "missing/a.txt", text: "" })).toBe(notFound);
  });
});

describe("open_local_path", () => {
  test("opens folders and documents, trimmed and never through a shell", async ({ client, opened }) => {
    const home = realpathSync(client.home);
    const folder = "-saves $(touch pwned); 100%";
    mkdirSync(join(home, folder));
    writeFileSync(join(home, "server.log"), "started\n");
    writeFileSync(join(home, "events.json"), "{}");

    for (const name of [folder, "server.log", "events.json"]) {
      expect(await client.commands.open_local_path(`\u3000 ${name}\r\n`)).toBeNull();
      await expect.poll(() => opened().at(-1)).toBe(join(home, name));
    }
  });

  test("opens nothing that could run", async ({ client, opened }) => {
    const inHome = (name: string) => join(client.home, name);
    const runnable: Record<string, string | Buffer> = {
      "launcher.desktop": "[Desktop Entry]\nType=Application\nExec=true\n",
      "Start Server.BAT": "@echo off\n",
      "shortcut.lnk": "L",
      "site.url": "[InternetShortcut]\nURL=https://example.com\n",
      "script-without-extension": "#!/bin/sh\ntrue\n",
      "program-without-execute-bit": readFileSync("/bin/true"),
    };
    for (const [name, content] of Object.entries(runnable)) writeFileSync(inHome(name), content);
    writeFileSync(inHome("executable.txt"), "true\n", { mode: 0o755 });
    symlinkSync("launcher.desktop", inHome("link.txt"));
    execFileSync("mkfifo", [inHome("pipe")]);

    const refused = "programs, scripts, launchers and shortcuts are not opened";
    const cases = [
      ...[...Object.keys(runnable), "executable.txt", "link.txt"].map((path) => [path, refused]),
      ["pipe", "it is neither a folder nor a regular file"],
      ["missing", notFound],
      ["https://example.com/", notFound],
      [`file://${client.home}`, notFound],
      ["launcher.desktop\0.txt", "Invalid argument (os error 22)"],
    ];
    for (const [path, cause] of cases) {
      expect.soft(await client.failure("open_local_path", { path }), path).toBe(`failed to open path: ${cause}`);
    }
    expect(await client.failure("open_local_path", { path: " \t\u00a0" })).toBe("path is required");

    await client.commands.open_local_path(client.home);
    await expect.poll(opened).toEqual([realpathSync(client.home)]);
  });
});

test("open_external_url opens any scheme, and says when nothing does", async ({ client, opened }) => {
  expect(await client.failure("open_external_url", { url: "" })).toBe("url is required");
  expect(await client.failure("open_external_url", { url: "unheard-of:x" })).toMatch(/^failed to open url: ./);

  expect(await client.commands.open_external_url(" ftp://example.com/?a=1&b=$HOME\n")).toBeNull();
  await expect.poll(opened).toEqual(["ftp://example.com/?a=1&b=$HOME"]);
});

test("open_external_url hands on no text that could be taken for an option", async ({ client, opened }) => {
  for (const url of ["--version", "--gpu-launcher=https://example.com/", "-x:y"]) {
    expect(await client.failure("open_external_url", { url })).toBe(`failed to open url: ${notFound}`);
  }
  writeFileSync(join(client.home, "--version"), "a file of that name\n");
  await client.commands.open_external_url("--version");
  await expect.poll(opened).toEqual([join(realpathSync(client.home), "--version")]);
});

test("close_client fails where there is no window", async ({ client }) => {
  expect(await client.failure("close_client")).toBe("Failed to locate the main TARN window.");
});

test("a desktop slow to answer holds up no other command, and opens once it answers", async ({ startClient }) => {
  // A session bus that takes the connection and never says a word, as one whose daemon has stopped.
  const sockets: Socket[] = [];
  const bus = createServer((socket) => sockets.push(socket));
  const busPath = join(mkdtempSync(join(tmpdir(), "tarn-bus-")), "bus");
  await new Promise<void>((listening) => bus.listen(busPath, listening));
  const client = startClient({ env: { DBUS_SESSION_BUS_ADDRESS: `unix:path=${busPath}` } });
  const opened = installRecordingOpener(client.home);
  const folder = realpathSync(client.home);
  try {
    const opening = [
      client.call("open_local_path", { path: folder }),
      client.call("open_external_url", { url: "https://example.com/a" }),
      client.call("plugin:opener|open_url", { url: "https://example.com/b" }),
    ];
    await expect.poll(() => sockets.length).toBeGreaterThan(0);
    const others = Promise.all([client.commands.stop_event_stream(), client.commands.list_connection_profiles()]);
    await within(20, "the answers of commands that need no desktop", others);
    expect(opened()).toEqual([]);

    bus.close();
    for (const socket of sockets) socket.destroy();
    await within(20, "the opener's answers once the desktop has answered", Promise.all(opening));
    await expect.poll(() => opened().sort()).toEqual([folder, "https://example.com/a", "https://example.com/b"]);
  } finally {
    bus.close();
    for (const socket of sockets) socket.destroy();
  }
});

describe("framework operations", () => {
  test("answer the application's identity", async ({ client }) => {
    const answers = ["name", "version", "identifier"].map((query) => client.call(`plugin:app|${query}`));
    expect(await Promise.all(answers)).toEqual([identity.productName, identity.version, identity.identifier]);
  });

  test("are refused outside the permission set, and not found where nothing provides them", async ({ client }) => {
    const refused = ["window|set_size", "webview|create_webview_window", "opener|open_path", "dialog|confirm", "app|"];
    for (const name of refused.map((operation) => `plugin:${operation}`)) {
      expect(await client.failure(name)).toBe(`Command ${name} not allowed by ACL`);
    }
    expect(await client.failure("plugin:tray|new")).toBe("Command plugin:tray|new not found");
    expect(await client.failure("plugin:event|listen", { event: 5 })).toMatch(/^invalid args `event` for command /);
  });

  test("open only URLs within the scope", async ({ client, opened }) => {
    for (const url of ["ftp://example.com/", `file://${client.home}`, client.home, "httpx://example.com/"]) {
      expect(await client.failure("plugin:opener|open_url", { url })).toBe(`Not allowed to open url ${url}`);
    }
    const allowed = ["http://example.com/", "https://example.com/", "mailto:owner@example.com", "tel:+123"];
    for (const url of allowed) await client.call("plugin:opener|open_url", { url });
    await expect.poll(() => opened().sort()).toEqual(allowed);
  });
});
