import { mkdirSync, readdirSync, readFileSync, rmSync, statSync, watch, writeFileSync } from "node:fs";
import { basename, join } from "node:path";
import { expect } from "vitest";
import { test } from "../fixtures";
import { defaultSettings, profileNamed, readStore, settingFlags, storePath, writeStore } from "./store-file";

const everyCommand: [string, object][] = [
  ["list_connection_profiles", {}],
  ["save_connection_profile", { profile: profileNamed("a") }],
  ["delete_connection_profile", { profileId: "a" }],
  ["load_last_selected_profile_id", {}],
  ["save_last_selected_profile_id", { profileId: "a" }],
  ["load_client_settings", {}],
  ["save_client_settings", { settings: defaultSettings }],
];

const withSettings = (clientSettings: object) => JSON.stringify({ profiles: [], clientSettings });

test("the first save creates a private file, by default under ~/.local/share", async ({ startClient }) => {
  const client = startClient({ env: { XDG_DATA_HOME: "relative/and/so/ignored" } });

  await client.commands.delete_connection_profile("nothing");

  const file = join(client.home, ".local/share", basename(client.dataFolder), "profiles.json");
  expect(statSync(file).mode & 0o777).toBe(0o600);
});

test("a save rewrites any accepted form in the canonical layout", async ({ client }) => {
  const profile = profileNamed("a", 'Pals "ü" 🐑\n');
  const canonical = {
    profiles: [profile],
    lastSelectedProfileId: null,
    refreshTokens: {},
    clientSettings: defaultSettings,
  };

  for (const form of [
    { profiles: [profile] },
    {
      clientSettings: settingFlags,
      unknown: [{}],
      profiles: [{ ...profile, pinnedServerIdentity: undefined, more: 1 }],
    },
    [[Object.values(profile)], null],
    [[profile], null, {}, [true, true, true, true, "icon-only"]],
  ]) {
    writeStore(client, `\r\n${JSON.stringify(form)}\t`);
    await client.commands.save_last_selected_profile_id(null);
    expect(readStore(client)).toBe(JSON.stringify(canonical, null, 2));
  }
});

test("a damaged file fails every command alike, and is never overwritten", async ({ client }) => {
  const damages: [string | Buffer, string][] = [
    ["", "EOF while parsing a value at line 1 column 0"],
    ['{\n  "profiles": [', "EOF while parsing a list at line 2"],
    ['{"profiles":[]} x', "trailing characters"],
    [Buffer.from('{"profiles":[],"x":"\xff"}', "latin1"), "stream did not contain valid UTF-8"],
    ["{}", "missing field `profiles`"],
    ['{"profiles":[],"profiles":[]}', "duplicate field `profiles`"],
    ['{"profiles":[["id","label","url"]]}', "invalid length 3"],
    ['{"profiles":[],"refreshTokens":null}', "invalid type: null"],
    ['{"profiles":[],"clientSettings":null}', "invalid type: null"],
    [withSettings({ ...settingFlags, autoOpenActiveLog: undefined }), "missing field `autoOpenActiveLog`"],
    [withSettings({ ...settingFlags, eventsListPanelWidth: 4294967296 }), "invalid value: integer `4294967296`"],
  ];

  for (const [content, failure] of damages) {
    writeStore(client, content);
    for (const [command, args] of everyCommand) expect(await client.failure(command, args)).toContain(failure);
    expect(readFileSync(storePath(client))).toEqual(Buffer.from(content));
  }

  rmSync(storePath(client));
  expect(await client.commands.list_connection_profiles()).toEqual([]);
});

test("a file that cannot be reached is not taken for an empty store", async ({ client }) => {
  writeFileSync(client.dataFolder, "a file in the folder's place");

  for (const [command, args] of everyCommand) {
    expect(await client.failure(command, args)).toBe("Not a directory (os error 20)");
  }
});

test("a save that fails says why and leaves the old file", async ({ client }) => {
  await client.commands.save_last_selected_profile_id("old");
  mkdirSync(`${storePath(client)}.tmp`);

  expect(await client.failure("save_last_selected_profile_id", { profileId: "new" })).toBe("File exists (os error 17)");
  expect(await client.commands.load_last_selected_profile_id()).toBe("old");
});

test("killed during a save, the client finds the old content or the new", async ({ client, startClient }) => {
  const version = (number: number) => `${number} ${"x".repeat(100_000)}`;
  let stored = 0;
  await client.commands.save_last_selected_profile_id(version(stored));

  // Each round kills one change to the folder later, so the kills fall on every stage of a save.
  for (let round = 1; round <= 24; round++) {
    const victim = startClient({ home: client.home });
    let changes = 0;
    const watcher = watch(client.dataFolder, () => ++changes === round && victim.crash());
    const saveForEver = async () => {
      for (; ; stored++) await victim.commands.save_last_selected_profile_id(version(stored + 1));
    };
    await expect(saveForEver()).rejects.toThrow("SIGKILL");
    watcher.close();

    const found = await client.commands.load_last_selected_profile_id();
    if (found === version(stored + 1)) stored++;
    expect(found === version(stored), `the store holds ${found?.slice(0, 10)}, not ${stored}`).toBe(true);
  }

  await client.commands.save_last_selected_profile_id(null);
  // No draft is left behind. The lock's file stays for the next save: removing it would let two clients lock two files.
  expect(readdirSync(client.dataFolder).sort()).toEqual(["profiles.json", "profiles.json.lock"]);
});
