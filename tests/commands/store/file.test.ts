import { execFileSync } from "node:child_process";
import {
  chmodSync,
  chownSync,
  existsSync,
  lstatSync,
  mkdirSync,
  readdirSync,
  readFileSync,
  renameSync,
  rmSync,
  statSync,
  symlinkSync,
  truncateSync,
  watch,
  writeFileSync,
} from "node:fs";
import { constants } from "node:os";
import { basename, join } from "node:path";
import { expect } from "vitest";
import type { Headless } from "../../support/headless";
import { boundMemory } from "../../support/memory";
import { preloading } from "../../support/programs";
import { until } from "../../support/until";
import { test } from "../fixtures";
import {
  defaultSettings,
  holdStoreLock,
  openFiles,
  profileNamed,
  readStore,
  settingFlags,
  storePath,
  writeStore,
} from "./store-file";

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
    { clientSettings: settingFlags, profiles: [{ ...profile, pinnedServerIdentity: undefined }] },
    [[Object.values(profile)], null],
    [[profile], null, {}, [true, true, true, true, "icon-only"]],
  ]) {
    writeStore(client, `\r\n${JSON.stringify(form)}\t`);
    await client.commands.save_last_selected_profile_id(null);
    expect(readStore(client)).toBe(JSON.stringify(canonical, null, 2));
  }
});

test("a save of any kind keeps what a later version wrote, where it stood", async ({ client, server }) => {
  const { profile, owner } = server;
  const later = {
    version: 2,
    profiles: [{ ...profile, color: "#a0f", notes: { text: "the main one", tags: ["pve", null, 1.5] } }],
    profileGroups: [{ name: "home", profileIds: [profile.id] }],
    lastSelectedProfileId: null,
    refreshTokens: {},
    clientSettings: { ...defaultSettings, theme: "light" },
  };
  writeStore(client, JSON.stringify(later, null, 2));
  const laterOnly = (store: typeof later) => ({
    keys: [Object.keys(store), Object.keys(store.profiles[0] ?? {}), Object.keys(store.clientSettings)],
    values: [store.version, store.profileGroups, store.profiles[0]?.color, store.profiles[0]?.notes],
    theme: store.clientSettings.theme,
  });

  const saves: (() => Promise<unknown>)[] = [
    () => client.commands.save_connection_profile({ ...profile, label: "Renamed" }),
    () => client.commands.save_connection_profile(profileNamed("b")),
    () => client.commands.delete_connection_profile("b"),
    () => client.commands.save_last_selected_profile_id(profile.id),
    () => client.commands.save_client_settings({ ...defaultSettings, autoOpenActiveLog: false }),
    () => client.commands.login_owner(profile, owner.username, owner.password),
    () => client.commands.restore_owner_session(profile),
    () => client.commands.logout_owner(profile),
  ];
  for (const save of saves) {
    await save();
    expect(laterOnly(JSON.parse(readStore(client)))).toEqual(laterOnly(later));
  }
  expect(await client.commands.list_connection_profiles()).toMatchObject([{ label: "Renamed" }]);
  expect(await client.commands.load_client_settings()).toMatchObject({ autoOpenActiveLog: false });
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

const notFiles: [kind: string, make: (path: string) => void][] = [
  ["a FIFO", (path) => execFileSync("mkfifo", [path])],
  ["a link to /dev/zero", (path) => symlinkSync("/dev/zero", path)],
];

test.for(notFiles)("a store that is %s is refused at once, and nothing is written", async ([, make], { client }) => {
  // Once the client has started: a client that read the device would otherwise fill the machine's memory.
  expect(await client.commands.list_connection_profiles()).toEqual([]);
  boundMemory(client.pid, 1 << 30);
  mkdirSync(client.dataFolder);
  make(storePath(client));

  for (const [command, args] of everyCommand) {
    expect(await client.failure(command, args)).toBe(`${storePath(client)} is not a regular file`);
  }
  expect(readdirSync(client.dataFolder).filter((name) => !name.endsWith(".lock"))).toEqual(["profiles.json"]);
  expect(readFileSync(`${storePath(client)}.lock`, "utf8")).toBe("");
});

test("a store far larger than any that the client writes is refused at once, unread", async ({ client }) => {
  expect(await client.commands.list_connection_profiles()).toEqual([]);
  boundMemory(client.pid, 1 << 30);
  writeStore(client, "");
  // Sparse: it costs the program that made it nothing.
  const size = 4 * 1024 ** 3;
  truncateSync(storePath(client), size);

  const refusal = `${storePath(client)} is not used: it is ${size} bytes, more than the limit of 256 MB`;
  for (const [command, args] of everyCommand) expect(await client.failure(command, args)).toBe(refusal);
  expect(statSync(storePath(client)).size).toBe(size);
});

const nobody = 65534;

/** Moves the store into a folder of the home and links to it from its place, as a user who keeps it elsewhere does. */
function linkStoreFrom(client: Headless, change: (folder: string) => void) {
  const elsewhere = join(client.home, "elsewhere");
  mkdirSync(elsewhere);
  renameSync(storePath(client), join(elsewhere, "profiles.json"));
  symlinkSync(join(elsewhere, "profiles.json"), storePath(client));
  change(elsewhere);
  return elsewhere;
}

const swappable: [what: string, make: (client: Headless) => string][] = [
  [
    "a data folder of another user",
    ({ dataFolder }) => {
      chownSync(dataFolder, nobody, nobody);
      chmodSync(dataFolder, 0o777);
      return `${dataFolder} is not used: it belongs to another user`;
    },
  ],
  [
    "a data folder that others can write",
    ({ dataFolder }) => {
      chmodSync(dataFolder, 0o757);
      return `${dataFolder} is not used: users other than its owner can write to it`;
    },
  ],
  [
    "a store of another user",
    (client) => {
      chownSync(storePath(client), nobody, nobody);
      return `${storePath(client)} is not used: it belongs to another user`;
    },
  ],
  [
    "a store that others can write",
    (client) => {
      chmodSync(storePath(client), 0o646);
      return `${storePath(client)} is not used: users other than its owner can write to it`;
    },
  ],
  [
    "a store that another group can write",
    (client) => {
      chownSync(storePath(client), process.getuid?.() ?? 0, nobody);
      chmodSync(storePath(client), 0o660);
      return `${storePath(client)} is not used: users other than its owner can write to it`;
    },
  ],
  // Whoever may write to the folder that holds the file may put their own in its place.
  [
    "a store linked into a folder that others can write",
    (client) =>
      `${linkStoreFrom(client, (folder) => chmodSync(folder, 0o777))} is not used: users other than its owner can write to it`,
  ],
  [
    "a store linked into a folder of another user",
    (client) =>
      `${linkStoreFrom(client, (folder) => chownSync(folder, nobody, nobody))} is not used: it belongs to another user`,
  ],
];

test.for(swappable)(
  "%s is refused, naming it, and no server named there hears of it",
  async ([, make], { client, server }) => {
    const { profile } = server;
    writeStore(
      client,
      JSON.stringify({ profiles: [profile], refreshTokens: { [profile.id]: "a token in the clear" } }),
    );
    const refusal = make(client);

    for (const [command, args] of everyCommand) expect(await client.failure(command, args)).toBe(refusal);
    expect(await client.failure("restore_owner_session", { profile })).toBe(refusal);
    expect(server.traffic.requests).toEqual([]);
  },
);

test("a lock file of another user is refused by name, and only the saves wait for it", async ({ client }) => {
  await client.commands.save_last_selected_profile_id("a");
  const lockFile = `${storePath(client)}.lock`;
  chownSync(lockFile, nobody, nobody);

  const refusal = `${lockFile} is not used: it belongs to another user`;
  expect(await client.failure("save_last_selected_profile_id", { profileId: "b" })).toBe(refusal);
  expect(await client.commands.load_last_selected_profile_id()).toBe("a");
});

test("a store that only its owner's own group can write is used", async ({ client }) => {
  await client.commands.save_last_selected_profile_id("a");
  chmodSync(storePath(client), 0o660);
  chmodSync(client.dataFolder, 0o750);
  await client.commands.save_last_selected_profile_id("b");
  expect(await client.commands.load_last_selected_profile_id()).toBe("b");
});

test("a store linked into another folder leaves the files there alone", async ({ client }) => {
  const elsewhere = join(client.home, "elsewhere");
  mkdirSync(elsewhere);
  const kept = join(elsewhere, "kept.json");
  writeFileSync(kept, JSON.stringify({ profiles: [] }));
  // Named as the draft of a save would be, but another program's.
  writeFileSync(`${kept}.tmp`, "not the client's");
  mkdirSync(client.dataFolder);
  symlinkSync(kept, storePath(client));

  await client.commands.save_last_selected_profile_id("a");
  await client.commands.save_last_selected_profile_id("b");

  expect(lstatSync(storePath(client)).isSymbolicLink()).toBe(true);
  expect(JSON.parse(readFileSync(kept, "utf8")).lastSelectedProfileId).toBe("b");
  expect(readFileSync(`${kept}.tmp`, "utf8")).toBe("not the client's");
  expect(readdirSync(elsewhere).sort()).toEqual(["kept.json", "kept.json.tmp"]);
});

test("a lock file that is a link is refused, and nothing is made where it points", async ({ client }) => {
  await client.commands.save_last_selected_profile_id("before");
  const lock = `${storePath(client)}.lock`;
  const pointedAt = join(client.home, "made-elsewhere");
  rmSync(lock);
  symlinkSync(pointedAt, lock);

  expect(await client.failure("save_last_selected_profile_id", { profileId: "after" })).toBe(
    `${lock} is not a regular file`,
  );
  expect(existsSync(pointedAt)).toBe(false);
  expect(await client.commands.load_last_selected_profile_id()).toBe("before");
});

test("a lock file replaced while a client waits for it is locked anew", async ({ startClient }) => {
  const client = startClient({ timings: { storeLock: 60_000 } });
  await client.commands.save_last_selected_profile_id("before");
  const lockFile = `${storePath(client)}.lock`;
  const first = await holdStoreLock(client);
  const saving = client.commands.save_last_selected_profile_id("after");
  await until("the client to wait for the lock", () => openFiles(client.pid).includes(lockFile));

  // Another hand replaces the file, and a second holder locks the new one, which the client has not opened.
  writeFileSync(`${lockFile}.new`, "");
  renameSync(`${lockFile}.new`, lockFile);
  const second = await holdStoreLock(client);
  await first.release();
  await until("the client to wait for the new file", () => openFiles(client.pid).includes(lockFile));
  expect(JSON.parse(readStore(client)).lastSelectedProfileId).toBe("before");

  await second.release();
  await saving;
  expect(await client.commands.load_last_selected_profile_id()).toBe("after");
});

// ENOLCK where a lock manager is missing, EOPNOTSUPP where the file system has no locks at all.
test.for(["ENOLCK", "EOPNOTSUPP"] as const)(
  "a home without file locks (%s) still saves",
  async (error, { startClient }) => {
    const env = { ...preloading("libtarn-no-file-locks.so"), TARN_FLOCK_ERROR: String(constants.errno[error]) };
    const client = startClient({ env });
    await client.commands.save_connection_profile(profileNamed("a"));
    await client.commands.delete_connection_profile("a");
    await client.commands.save_last_selected_profile_id("b");
    expect(await client.commands.load_last_selected_profile_id()).toBe("b");
    expect(await client.commands.list_connection_profiles()).toEqual([]);
  },
);

test("a save that fails says why and leaves the old file", async ({ client }) => {
  await client.commands.save_last_selected_profile_id("old");
  // No draft can be made beside it, even by root.
  execFileSync("chattr", ["+i", client.dataFolder]);
  try {
    expect(await client.failure("save_last_selected_profile_id", { profileId: "new" })).toBe(
      "Operation not permitted (os error 1)",
    );
  } finally {
    execFileSync("chattr", ["-i", client.dataFolder]);
  }
  expect(await client.commands.load_last_selected_profile_id()).toBe("old");
});

test("a draft that another program made beside the store is left alone", async ({ client }) => {
  mkdirSync(client.dataFolder);
  writeFileSync(`${storePath(client)}.tmp`, "an editor's");
  await client.commands.save_last_selected_profile_id("a");
  expect(readFileSync(`${storePath(client)}.tmp`, "utf8")).toBe("an editor's");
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
