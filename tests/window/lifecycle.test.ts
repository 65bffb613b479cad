import { mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { expect } from "vitest";
import { holdLocks, openFiles } from "../commands/store/store-file";
import { builtProgram } from "../support/programs";
import { until } from "../support/until";
import { ClientWindow, NativeWindow } from "../support/window";
import { test } from "./fixtures";

const iconFile = join(import.meta.dirname, "../../icons/icon.ico");
const busyStore = "Another running TARN Client is using profiles.json, so nothing was changed. Try again in a moment.";

test("the product opens its window as configured, and closing it ends with exit code 0", async ({ desktop }) => {
  const client = desktop.launch(builtProgram("tarn-client"));
  const frame = await until("the window", async () => (await NativeWindow.all(desktop))[0]);

  expect(await frame.title()).toBe("TARN Client");
  const icon = await desktop.run("xprop", "-id", frame.id, "32c", " $0+", "_NET_WM_ICON");
  const [width, height, ...pixels] = icon.match(/\d+/g)?.map(Number) ?? [];
  const drawn = await desktop.run("convert", `${iconFile}[0]`, "-format", "%[hex:p{8,13}]", "info:");
  expect([width, height, pixels[13 * 16 + 8]?.toString(16)]).toEqual([16, 16, `ff${drawn.slice(0, 6).toLowerCase()}`]);
  await expect.poll(() => frame.size()).toEqual({ width: 1280, height: 860 });

  await frame.close();
  expect(await client.exited).toBe(0);
});

test("the sizes are logical pixels, and the window cannot go below its minimum", async ({ startDesktop }) => {
  const window = await ClientWindow.open(await startDesktop({ scale: 2 }));
  await expect.poll(() => window.frame.size()).toEqual({ width: 2560, height: 1720 });

  await window.frame.requestSize({ width: 400, height: 300 });
  await expect.poll(() => window.evaluate("[innerWidth, innerHeight]")).toEqual([1080, 720]);
});

test("close_client ends the program with exit code 0", async ({ window }) => {
  await window.evaluate("void setTimeout(() => __TARN_BRIDGE__.invoke('close_client'))").catch(() => {
    // The window may be gone before the driver has its answer.
  });
  expect(await window.process.exited).toBe(0);
});

test("a save that another program keeps waiting holds up neither drawing, nor other calls, nor closing", async ({
  desktop,
  window,
}) => {
  mkdirSync(desktop.dataFolder, { recursive: true });
  const lockFile = join(desktop.dataFolder, "profiles.json.lock");
  // Both locks that a save could wait for: the folder's and the lock file's.
  const locks = await holdLocks(desktop.dataFolder, lockFile);
  try {
    await window.waitFor("document.querySelector('.app-shell') !== null");
    await window.evaluate(`void __TARN_BRIDGE__.invoke("save_last_selected_profile_id", { profileId: "waiting" })
      .finally(() => { globalThis.saveSettled = true; })`);
    await until("the save to wait for the lock", () => openFiles(window.process.pid).includes(lockFile));

    const note = join(desktop.home, "note.txt");
    writeFileSync(note, "answered meanwhile");
    expect(await window.call("read_local_text_file", { path: note })).toBe("answered meanwhile");
    const twoFrames = "new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(() => drawn(true))))";
    expect(await window.evaluate(twoFrames)).toBe(true);
    expect(await window.evaluate("globalThis.saveSettled ?? false")).toBe(false);

    // The window goes at once; the program, once the save has had its time, and says that it was not made.
    const asked = performance.now();
    await window.frame.close();
    expect(performance.now() - asked).toBeLessThan(1000);
    expect(await window.process.exited).toBe(1);
    expect(window.process.stderr).toBe(
      `Unfinished at exit: save_last_selected_profile_id profileId "waiting": ${busyStore}\n`,
    );
  } finally {
    await locks.release();
  }
});

const endings: [how: string, end: (window: ClientWindow) => Promise<void>][] = [
  ["a close", (window) => window.frame.close()],
  ["SIGTERM", async (window) => void process.kill(window.process.pid, "SIGTERM")],
];

test.for(endings)(
  "twenty saves queued behind another program's lock are all made after %s",
  async ([, end], { desktop, window }) => {
    mkdirSync(desktop.dataFolder, { recursive: true });
    const lockFile = join(desktop.dataFolder, "profiles.json.lock");
    const lock = await holdLocks(lockFile);
    const ids = Array.from({ length: 20 }, (_, index) => `queued-${index}`);
    await window.waitFor("document.querySelector('.app-shell') !== null");
    await window.evaluate(
      `void arguments[0].forEach((id) => __TARN_BRIDGE__.invoke("save_connection_profile", { profile: { ...arguments[1], id } }))`,
      ids,
      { label: "Server", baseUrl: "https://127.0.0.1:1", pinnedServerIdentity: null },
    );
    await until("the saves to wait for the lock", () => openFiles(window.process.pid).includes(lockFile));

    await end(window);
    await window.frame.closed();
    await lock.release();
    expect(await window.process.exited).toBe(0);
    const saved = JSON.parse(readFileSync(join(desktop.dataFolder, "profiles.json"), "utf8"));
    expect(saved.profiles.map(({ id }: { id: string }) => id).sort()).toEqual(ids.sort());
  },
);

test("a start that fails is reported, and ends with exit code 101", async ({ desktop }) => {
  const client = desktop.launch(builtProgram("tarn-client"), [], { DISPLAY: undefined });
  expect(await client.exited).toBe(101);
  await expect.poll(() => client.stderr).toMatch(/^thread 'main' .*the application cannot be run: no display/m);
});

/** A process of another test may end while the table is read. */
function statusOf(pid: string) {
  try {
    return readFileSync(`/proc/${pid}/status`, "utf8");
  } catch {
    return "";
  }
}

/** The processes that the program started, and theirs. */
function descendants(root: number): number[] {
  const parents = readdirSync("/proc")
    .filter((entry) => /^\d+$/.test(entry))
    .flatMap((pid) => {
      const parent = /^PPid:\s+(\d+)/m.exec(statusOf(pid))?.[1];
      return parent ? [[Number(pid), Number(parent)] as const] : [];
    });
  const below = (pid: number): number[] =>
    parents.filter(([, parent]) => parent === pid).flatMap(([child]) => [child, ...below(child)]);
  return below(root);
}

test("the page's script is interpreted: its process holds no memory both writable and executable", async ({
  window,
}) => {
  await window.waitFor("document.querySelector('.app-shell') !== null");
  const [page] = descendants(window.process.pid).filter(
    (pid) => readFileSync(`/proc/${pid}/comm`, "utf8").trim() === "WebKitWebProces",
  );
  expect(page).toBeDefined();
  const mappings = readFileSync(`/proc/${page}/maps`, "utf8").split("\n");
  expect(mappings.filter((mapping) => / [r-]wx[ps] /.test(mapping))).toEqual([]);
});

/** The resident kilobytes of the memory that the program shares with the X server to send it frames. */
function frameMemory(pid: number) {
  return readFileSync(`/proc/${pid}/smaps`, "utf8")
    .split(/\n(?=[0-9a-f]+-)/)
    .filter((mapping) => mapping.split("\n", 1)[0]?.includes("SYSV"))
    .reduce((sum, mapping) => sum + Number(/\nRss:\s+(\d+)/.exec(mapping)?.[1] ?? 0), 0);
}

test("a window at rest lets go of the memory that its frames are sent through, and draws on", async ({
  desktop,
  window,
}) => {
  await window.waitFor("document.querySelector('.app-shell') !== null");
  await expect.poll(() => frameMemory(window.process.pid), { timeout: 10_000 }).toBe(0);

  await window.evaluate(`void (() => {
    document.documentElement.style.background = document.body.style.background = "white";
    document.getElementById("root").style.display = "none";
  })()`);
  const shot = join(desktop.home, "white.png");
  const middle = async () => {
    await window.frame.screenshot(shot);
    return desktop.run("convert", shot, "-format", "%[hex:p{640,430}]", "info:");
  };
  await expect.poll(middle).toBe("FFFFFF");
  await expect.poll(() => frameMemory(window.process.pid), { timeout: 10_000 }).toBe(0);
});
