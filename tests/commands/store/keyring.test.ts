import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { expect } from "vitest";
import { type StandIn, startStandIn } from "../../../tools/stand-in-server";
import type { Headless, HeadlessOptions } from "../../support/headless";
import { Keyring } from "../../support/keyring";
import { until } from "../../support/until";
import { test as commandTest } from "../fixtures";
import { holdStoreLock, openFiles, profileNamed, readStore, storePath, writeStore } from "./store-file";

const test = commandTest.extend<{ keyring: Keyring }>({
  // biome-ignore lint/correctness/noEmptyPattern: Vitest reads a fixture's dependencies from this pattern.
  keyring: async ({}, use) => {
    const keyring = await Keyring.start();
    await use(keyring);
    await keyring.stop();
  },
});

const signIn = (client: Headless, { profile, owner }: StandIn) =>
  client.commands.login_owner(profile, owner.username, owner.password);

const canRestore = async (client: Headless, { profile }: StandIn) =>
  (await client.commands.restore_owner_session(profile)) !== null;

const bytesUnder = (folder: string) =>
  readdirSync(folder, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((file) => readFileSync(join(file.parentPath, file.name), "latin1"))
    .join();

test("a sign-in outlasts the client and the desktop, with no secret on disk", async ({
  startClient,
  server,
  keyring,
}) => {
  const first = startClient({ env: keyring.env });
  const { refreshToken, accessToken } = await signIn(first, server);
  await first.finish();

  const onDisk = bytesUnder(first.home) + bytesUnder(keyring.home);
  const keys = await keyring.secrets();
  expect(keys).toEqual([expect.stringMatching(/^[0-9a-f]{64}$/)]);
  expect(onDisk).toContain("refreshTokens");
  for (const secret of [refreshToken, accessToken, server.owner.password, ...keys]) {
    for (const form of ["utf8", "hex", "base64"] as const)
      expect(onDisk).not.toContain(Buffer.from(secret).toString(form));
  }

  await keyring.logIn();
  expect(await canRestore(startClient({ env: keyring.env, home: first.home }), server)).toBe(true);
  expect(await keyring.secrets()).toEqual(keys);
});

test("without a keyring a sign-in is restored in this run, but not in the next", async ({
  client,
  startClient,
  server,
}) => {
  await signIn(client, server);

  expect(await canRestore(client, server)).toBe(true);
  expect(await canRestore(startClient({ home: client.home }), server)).toBe(false);
});

test("a locked keyring keeps its key, and the saved sign-in waits for it", async ({ startClient, server, keyring }) => {
  const { env } = keyring;
  const first = startClient({ env });
  await signIn(first, server);
  const keys = await keyring.secrets();
  await keyring.lock();

  const lockedOut = startClient({ env, home: first.home });
  expect(await canRestore(lockedOut, server)).toBe(false);
  const { owner, profile } = server;
  await lockedOut.commands.login_owner({ ...profile, id: "another" }, owner.username, owner.password);

  await keyring.logIn();
  expect(await keyring.secrets()).toEqual(keys);
  expect(await canRestore(startClient({ env, home: first.home }), server)).toBe(true);
});

const lockedKeyring = "The desktop's keyring is locked: the sign-in is kept only while TARN Client runs.";
const lateKeyring =
  "The desktop's keyring has not answered yet: the sign-in is kept if it answers while TARN Client runs.";

/** A client on a home whose saved sign-in is sealed with the key of a keyring that is locked now. */
async function lockedOutClient(
  startClient: (options?: HeadlessOptions) => Headless,
  server: StandIn,
  keyring: Keyring,
) {
  const first = startClient({ env: keyring.env });
  await signIn(first, server);
  await first.finish();
  const saved = readStore(first);
  await keyring.lock();
  return { saved, home: first.home };
}

test("a sign-in while the keyring is locked leaves the saved one, says so, and lasts the run", async ({
  startClient,
  server,
  keyring,
}) => {
  const { env } = keyring;
  const { saved, home } = await lockedOutClient(startClient, server, keyring);

  const lockedOut = startClient({ env, home });
  expect(await canRestore(lockedOut, server)).toBe(false);
  expect((await signIn(lockedOut, server)).notKeptReason).toBe(lockedKeyring);
  expect(readStore(lockedOut)).toBe(saved);
  // The renewals of this run go on with the token that the sign-in was given, and the server's next one.
  expect(await canRestore(lockedOut, server)).toBe(true);
  expect((await lockedOut.commands.restore_owner_session(server.profile))?.notKeptReason).toBe(lockedKeyring);
  expect(readStore(lockedOut)).toBe(saved);
  await lockedOut.finish();

  await keyring.logIn();
  expect(await canRestore(startClient({ env, home }), server)).toBe(true);
});

test("a locked keyring that answers late leaves the saved sign-in too", async ({ startClient, server, keyring }) => {
  const { env } = keyring;
  const { saved, home } = await lockedOutClient(startClient, server, keyring);

  keyring.freeze();
  const lockedOut = startClient({ env, home, timings: { keyring: 50 } });
  expect((await signIn(lockedOut, server)).notKeptReason).toBe(lateKeyring);
  keyring.thaw();
  await until("the sign-in to be held for the run", () => canRestore(lockedOut, server));
  expect(readStore(lockedOut)).toBe(saved);
  await lockedOut.finish();

  await keyring.logIn();
  expect(await canRestore(startClient({ env, home }), server)).toBe(true);
});
const savedSessions = (client: Headless) =>
  existsSync(storePath(client)) ? Object.keys(JSON.parse(readStore(client)).refreshTokens) : [];

// The one test that sits through the real time limit: only a real keyring shows that libsecret lets the program end.
test("a keyring that hangs holds up neither the sign-in for good nor the exit, and nothing is kept", async ({
  startClient,
  server,
  keyring,
}) => {
  keyring.freeze();
  const client = startClient({ env: keyring.env });

  expect((await signIn(client, server)).notKeptReason).toBe(lateKeyring);
  expect(savedSessions(client)).toEqual([]);
  await client.finish();
});

test("a sign-in that a stopped keyring kept waiting is kept once it answers, for the next start", async ({
  startClient,
  server,
  keyring,
}) => {
  // The first round finds the keyring empty, and the client offers it a key that it has not taken yet.
  const nextStarts: string[] = [];
  for (let round = 0; round < 5; round++) {
    keyring.freeze();
    const client = startClient({ env: keyring.env, timings: { keyring: 50 } });
    expect((await signIn(client, server)).notKeptReason).toBe(lateKeyring);
    expect(savedSessions(client)).toEqual([]);
    keyring.thaw();
    await until("the sign-in to be kept", () => savedSessions(client).length > 0);
    await client.finish();

    const nextStart = startClient({ env: keyring.env, home: client.home });
    nextStarts.push((await canRestore(nextStart, server)) ? "restored" : "asked for the password");
  }
  expect(nextStarts).toEqual(Array(5).fill("restored"));
  expect(await keyring.secrets()).toHaveLength(1);
});

test("a client closed while an empty keyring is stopped says at the sign-in that it was not kept", async ({
  startClient,
  server,
  keyring,
}) => {
  keyring.freeze();
  const client = startClient({ env: keyring.env, timings: { keyring: 50 } });
  expect((await signIn(client, server)).notKeptReason).toBe(lateKeyring);
  await client.finish();
  keyring.thaw();

  expect(savedSessions(client)).toEqual([]);
  expect(await canRestore(startClient({ env: keyring.env, home: client.home }), server)).toBe(false);
});

const busyStore = "Another running TARN Client is using profiles.json, so nothing was changed. Try again in a moment.";

/** A sign-in whose keyring answers while another program holds the store: its sealed token waits for the lock. */
async function signInSealedBehindLock(client: Headless, server: StandIn, keyring: Keyring) {
  keyring.freeze();
  expect((await signIn(client, server)).notKeptReason).toBe(lateKeyring);
  const lock = await holdStoreLock(client);
  try {
    keyring.thaw();
    await until("the sealed sign-in to wait for the lock", () =>
      openFiles(client.pid).some((path) => path.endsWith("profiles.json.lock")),
    );
  } catch (failure) {
    await lock.release();
    throw failure;
  }
  return lock;
}

/** As `signInSealedBehindLock`, past the store's patience. */
async function signInKeptWaiting(client: Headless, server: StandIn, keyring: Keyring) {
  const lock = await signInSealedBehindLock(client, server, keyring);
  try {
    // Called behind it, this save answers once the sign-in's own deadline has passed.
    expect(await client.failure("save_connection_profile", { profile: profileNamed("behind") })).toBe(busyStore);
  } catch (failure) {
    await lock.release();
    throw failure;
  }
  return lock;
}

test("a sign-in that the keyring answers while another program holds the store is kept once it lets go", async ({
  startClient,
  server,
  keyring,
}) => {
  const client = startClient({ env: keyring.env, timings: { keyring: 50, storeLock: 200 } });
  const lock = await signInKeptWaiting(client, server, keyring);
  await lock.release();
  await until("the sign-in to be kept", () => savedSessions(client).length > 0);
  await client.finish();

  expect(await canRestore(startClient({ env: keyring.env, home: client.home }), server)).toBe(true);
});

// The keyring has answered, so the sign-in is to be kept: a stop request waits for its save as for a queued command's.
test("a sealed sign-in that still waits for another program's hold on the store at a stop is saved first, or named", async ({
  startClient,
  server,
  keyring,
}) => {
  const patient = startClient({ env: keyring.env, timings: { keyring: 50, storeLock: 60_000 } });
  const lock = await signInSealedBehindLock(patient, server, keyring);
  const ending = patient.signal("SIGTERM");
  await lock.release();
  expect(await ending).toEqual({ exitCode: 0, signalCode: null, report: "" });
  expect(savedSessions(patient)).toEqual([server.profile.id]);

  const hurried = startClient({ env: keyring.env, timings: { keyring: 50, storeLock: 1000 } });
  const held = await signInSealedBehindLock(hurried, server, keyring);
  try {
    const { exitCode, report } = await hurried.signal("SIGTERM");
    expect(exitCode).toBe(1);
    expect(report).toBe(
      `Unfinished at exit: the sign-in kept late for profile ${JSON.stringify(server.profile.id)}: ${busyStore}\n`,
    );
  } finally {
    await held.release();
  }
  expect(savedSessions(hurried)).toEqual([]);
});

const keptOnceFree =
  "Another running TARN Client is using profiles.json: the sign-in is kept if it lets go while TARN Client runs.";

test("renewals while another program holds the store go on with the newest token, which is kept once it lets go", async ({
  startClient,
  server,
  keyring,
}) => {
  const client = startClient({ env: keyring.env, timings: { storeLock: 200 } });
  await signIn(client, server);
  const lock = await holdStoreLock(client);
  try {
    // Each renewal outlasts the hold's patience: the server has taken the token in the file, and the next needs its own.
    for (let round = 0; round < 3; round++)
      expect((await client.commands.restore_owner_session(server.profile))?.notKeptReason).toBe(keptOnceFree);
  } finally {
    await lock.release();
  }
  // A close waits for the newest token's save.
  expect(await client.signal("SIGTERM")).toEqual({ exitCode: 0, signalCode: null, report: "" });

  expect(await canRestore(startClient({ env: keyring.env, home: client.home }), server)).toBe(true);
});

/** A sign-in sealed late whose save, once another program let go of the store, found the file cut short by an editor. */
async function signInSealedOverCutFile(client: Headless, server: StandIn, keyring: Keyring) {
  await client.commands.save_connection_profile(server.profile);
  const whole = readStore(client);
  const lock = await signInSealedBehindLock(client, server, keyring);
  writeStore(client, "");
  await lock.release();
  await until("the save to have met the cut file", () =>
    openFiles(client.pid).every((path) => !path.endsWith("profiles.json.lock")),
  );
  return whole;
}

test("a sign-in sealed late while an editor has cut profiles.json short is kept once the file is whole again", async ({
  startClient,
  server,
  keyring,
}) => {
  const client = startClient({ env: keyring.env, timings: { keyring: 50 } });
  writeStore(client, await signInSealedOverCutFile(client, server, keyring));
  expect(await client.signal("SIGTERM")).toEqual({ exitCode: 0, signalCode: null, report: "" });

  expect(savedSessions(client)).toEqual([server.profile.id]);
  expect(await canRestore(startClient({ env: keyring.env, home: client.home }), server)).toBe(true);
});

test("a sign-in sealed late whose file is still cut short at a stop is named", async ({
  startClient,
  server,
  keyring,
}) => {
  const client = startClient({ env: keyring.env, timings: { keyring: 50, storeLock: 200 } });
  await signInSealedOverCutFile(client, server, keyring);
  expect(await client.signal("SIGTERM")).toEqual({
    exitCode: 1,
    signalCode: null,
    report: `Unfinished at exit: the sign-in kept late for profile ${JSON.stringify(server.profile.id)}: EOF while parsing a value at line 1 column 0\n`,
  });
  expect(readStore(client)).toBe("");
});

/** Leaves the client with a token that the file does not hold: the keyring withholds its key, or has not answered. */
const tokensInMemory: [keyring: string, withhold: (keyring: Keyring) => Promise<void>, patience?: number][] = [
  ["locked", (keyring) => keyring.lock()],
  ["slow", async (keyring) => keyring.freeze(), 50],
];

test.for(tokensInMemory)(
  "a sign-in held in memory while the keyring is %s is never sent to the server that its profile is moved to",
  async ([, withhold, patience], { startClient, server, keyring }) => {
    const other = await startStandIn();
    try {
      const first = startClient({ env: keyring.env });
      await first.commands.save_connection_profile(server.profile);
      await signIn(first, server);
      await first.finish();
      await withhold(keyring);
      const client = startClient({ env: keyring.env, home: first.home, timings: { keyring: patience } });
      expect((await signIn(client, server)).notKeptReason).toBe(patience ? lateKeyring : lockedKeyring);

      const moved = { ...server.profile, baseUrl: other.baseUrl, pinnedServerIdentity: other.fingerprint };
      await client.commands.save_connection_profile(moved);
      expect(await client.commands.restore_owner_session(moved)).toBeNull();
      expect(other.traffic.requestsTo("POST /api/auth/refresh")).toEqual([]);
    } finally {
      keyring.thaw();
      await other.close();
    }
  },
);

test("a renewal before a slow keyring answers goes on with the sign-in's token, and the newest is kept once it answers", async ({
  startClient,
  server,
  keyring,
}) => {
  keyring.freeze();
  const client = startClient({ env: keyring.env, timings: { keyring: 50 } });
  try {
    expect((await signIn(client, server)).notKeptReason).toBe(lateKeyring);
    expect((await client.commands.restore_owner_session(server.profile))?.notKeptReason).toBe(lateKeyring);
  } finally {
    keyring.thaw();
  }
  await until("the sign-in to be kept", () => savedSessions(client).length > 0);
  expect(await client.signal("SIGTERM")).toEqual({ exitCode: 0, signalCode: null, report: "" });

  expect(await canRestore(startClient({ env: keyring.env, home: client.home }), server)).toBe(true);
});
