import { mkdirSync, readdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { expect } from "vitest";
import type { Headless } from "../../support/headless";
import { until } from "../../support/until";
import { test } from "../fixtures";
import {
  defaultSettings,
  holdLocks,
  holdStoreLock,
  openFiles,
  profileNamed,
  readStore,
  settingFlags,
  storePath,
  writeStore,
} from "./store-file";

test("without a file, reading gives the defaults and neither it nor a refused call creates one", async ({ client }) => {
  expect(await client.commands.list_connection_profiles()).toEqual([]);
  expect(await client.commands.load_last_selected_profile_id()).toBeNull();
  expect(await client.callRaw("load_client_settings")).toBe(JSON.stringify(defaultSettings));
  for (const args of [{}, { profileId: null }]) {
    expect(await client.failure("delete_connection_profile", args)).toMatch(/^invalid args `profileId` for command/);
  }

  expect(readdirSync(client.home)).toEqual([]);
});

test("a profile replaces the first one with exactly its id, or goes to the end", async ({ client }) => {
  const pinned = { ...profileNamed("a"), pinnedServerIdentity: "ab12" };
  writeStore(client, JSON.stringify({ profiles: [pinned, profileNamed("b"), profileNamed("a", "Twin")] }));

  for (const profile of [profileNamed("A"), profileNamed("a "), profileNamed("a", " Renamed ")]) {
    expect(await client.commands.save_connection_profile(profile)).toBeNull();
  }

  expect(await client.commands.list_connection_profiles()).toEqual([
    profileNamed("a", " Renamed "),
    profileNamed("b"),
    profileNamed("a", "Twin"),
    profileNamed("A"),
    profileNamed("a "),
  ]);
});

test("deleting takes every profile with the id, its token and its selection", async ({ client }) => {
  const profiles = ["a", "b", "a", "c"].map((id) => profileNamed(id));
  writeStore(client, JSON.stringify({ profiles, lastSelectedProfileId: "b", refreshTokens: { a: "1", c: "3" } }));

  await client.commands.delete_connection_profile("a");
  expect(JSON.parse(readStore(client))).toEqual({
    profiles: [profileNamed("b"), profileNamed("c")],
    lastSelectedProfileId: "b",
    refreshTokens: { c: "3" },
    clientSettings: defaultSettings,
  });

  await client.commands.delete_connection_profile("b");
  expect(await client.commands.load_last_selected_profile_id()).toBeNull();
});

test("the selection is kept as given, and cleared by null or by no argument", async ({ client }) => {
  for (const none of [{ profileId: null }, {}]) {
    await client.commands.save_last_selected_profile_id(" no such profile");
    expect(await client.commands.load_last_selected_profile_id()).toBe(" no such profile");

    await client.call("save_last_selected_profile_id", none);
    expect(await client.commands.load_last_selected_profile_id()).toBeNull();
  }
});

test("settings are replaced whole and unchecked, with defaults for what was left out", async ({ client }) => {
  const unusual = { ...defaultSettings, eventEditorLayout: "other", eventsListPanelWidth: 4294967295 };
  await client.commands.save_client_settings(unusual);
  expect(await client.commands.load_client_settings()).toEqual(unusual);

  await client.call("save_client_settings", { settings: { ...settingFlags, autoRestoreSession: false } });
  expect(await client.commands.load_client_settings()).toEqual({ ...defaultSettings, autoRestoreSession: false });
});

test("two clients that save at once keep every profile of both", async ({ client, startClient }) => {
  const patient = { timings: { storeLock: 60_000 } };
  const clients: [Headless, string][] = [
    [startClient({ ...patient, home: client.home }), "a"],
    [startClient({ ...patient, home: client.home }), "b"],
  ];
  // Both queue their saves behind a lock that the test holds, so that their saves meet when it lets go.
  const lock = await holdStoreLock(client);
  const ids = (prefix: string) => Array.from({ length: 40 }, (_, index) => `${prefix}-${index}`);
  const saves = clients.flatMap(([each, prefix]) =>
    ids(prefix).map((id) => each.commands.save_connection_profile(profileNamed(id))),
  );
  const lockFile = `${storePath(client)}.lock`;
  await until("both clients to wait for the lock", () =>
    clients.every(([each]) => openFiles(each.pid).includes(lockFile)),
  );
  await lock.release();
  await Promise.all(saves);

  const saved = (await client.commands.list_connection_profiles()).map(({ id }) => id);
  expect(saved.sort()).toEqual([...ids("a"), ...ids("b")].sort());
});

test("a save that waits for another process holds up no other command", async ({ startClient }) => {
  const client = startClient({ timings: { storeLock: 60_000 } });
  await client.commands.save_last_selected_profile_id("before");
  const note = join(client.home, "note.txt");
  writeFileSync(note, "read meanwhile");

  const lock = await holdStoreLock(client);
  let saved = false;
  const saving = client.commands.save_last_selected_profile_id("after").then(() => {
    saved = true;
  });
  expect(await client.commands.read_local_text_file(note)).toBe("read meanwhile");
  expect(saved).toBe(false);

  await lock.release();
  await saving;
  expect(await client.commands.load_last_selected_profile_id()).toBe("after");
});

test("a save waits for no lock on the store's folder", async ({ client }) => {
  mkdirSync(client.dataFolder);
  const lock = await holdLocks(client.dataFolder);
  try {
    await client.commands.save_last_selected_profile_id("saved");
    expect(await client.commands.load_last_selected_profile_id()).toBe("saved");
  } finally {
    await lock.release();
  }
});

test("a change that another process keeps waiting too long fails and changes nothing", async ({ startClient }) => {
  const client = startClient({ timings: { storeLock: 20 } });
  await client.commands.save_last_selected_profile_id("before");
  const before = readStore(client);

  const lock = await holdStoreLock(client);
  for (const [command, args] of [
    ["save_connection_profile", { profile: profileNamed("a") }],
    ["delete_connection_profile", { profileId: "a" }],
    ["save_last_selected_profile_id", { profileId: "after" }],
    ["save_client_settings", { settings: defaultSettings }],
  ] as const) {
    expect(await client.failure(command, args)).toBe(
      "Another running TARN Client is using profiles.json, so nothing was changed. Try again in a moment.",
    );
  }
  expect(readStore(client)).toBe(before);
  expect(await client.commands.load_last_selected_profile_id()).toBe("before");

  await lock.release();
  await client.commands.save_last_selected_profile_id("after");
  expect(await client.commands.load_last_selected_profile_id()).toBe("after");
});
