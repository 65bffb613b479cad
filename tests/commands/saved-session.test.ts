import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { availableParallelism } from "node:os";
import { join } from "node:path";
import { expect } from "vitest";
import { type Behaviour, type StandIn, startStandIn } from "../../tools/stand-in-server";
import type { Headless } from "../support/headless";
import { Keyring } from "../support/keyring";
import { test } from "./fixtures";
import { holdStoreLock } from "./store/store-file";

const refresh = "POST /api/auth/refresh";
const keptOnceFree =
  "Another running TARN Client is using profiles.json: the sign-in is kept if it lets go while TARN Client runs.";

function signIn(client: Headless, { owner, profile }: StandIn, id = profile.id) {
  return client.commands.login_owner({ ...profile, id }, owner.username, owner.password);
}

const storeFile = (client: Headless) => join(client.dataFolder, "profiles.json");

function savedSessions(client: Headless): string[] {
  return Object.keys(JSON.parse(readFileSync(storeFile(client), "utf8")).refreshTokens).sort();
}

const account = { id: "u", username: "ada", roleId: "r", roleName: "R", isEnabled: true, createdAt: "" };
const changed = (reauthRequired?: boolean) => ({
  body: { operator: account, user: { ...account, updatedAt: "", activeSessionCount: 0 }, reauthRequired },
});
/** Serves every command in this file: each takes the arguments that it knows. */
const anyArguments = {
  username: "ada",
  password: "pw",
  token: "once",
  currentPassword: "pw",
  newPassword: "new",
  userId: "u",
  input: { ...account, password: "pw" },
};

const effects: [command: string, when: string, effect: "removes" | "keeps", answer: Behaviour][] = [
  ["login_owner", "refused", "keeps", { status: 401 }],
  ["initialize_owner", "accepted", "keeps", { body: {} }],
  ["restore_owner_session", "refused", "removes", { status: 401 }],
  ["restore_owner_session", "cut off", "removes", { drop: true }],
  ["restore_owner_session", "answered with nonsense", "removes", { body: {} }],
  ["logout_owner", "accepted", "removes", { body: {} }],
  ["logout_owner", "refused", "keeps", { status: 500 }],
  ["logout_owner", "answered with nothing", "keeps", { status: 204 }],
  ["change_owner_password", "accepted", "removes", { body: {} }],
  ["change_owner_password", "refused", "keeps", { status: 400 }],
  ["update_user", "told to sign in again", "removes", changed(true)],
  ["update_user", "told not to", "keeps", changed(false)],
  ["update_operator", "told to sign in again", "removes", changed(true)],
  ["update_operator", "told nothing", "keeps", changed()],
  ["create_user", "told to sign in again", "keeps", changed(true)],
  ["create_operator", "told to sign in again", "keeps", changed(true)],
];

test.for(effects)("%s, %s, %s the token", async ([command, , effect, answer], { client, server, session }) => {
  await signIn(client, server, "other");
  await signIn(client, server);
  const override = server.traffic.override("*", answer);
  await Promise.allSettled([client.call(command, { ...session, ...anyArguments })]);
  await override.reached;
  override.release();

  const restored = await client.commands.restore_owner_session(session.profile);
  expect(restored === null ? "removes" : "keeps").toBe(effect);
  expect(savedSessions(client)).toEqual(effect === "keeps" ? ["other", session.profile.id].sort() : ["other"]);
});

test("without a saved token, restoring and signing out need no server and no trust", async ({ client, server }) => {
  const profile = { ...server.profile, pinnedServerIdentity: null };
  expect(await client.commands.restore_owner_session(profile)).toBeNull();
  expect(await client.commands.logout_owner(profile)).toBeNull();
  expect(server.traffic.requests).toEqual([]);
  expect(savedSessions(client)).toEqual([]);
});

test("a server that is away costs nobody their saved session", async ({ client, server }) => {
  await signIn(client, server);
  server.listener.goAway();
  for (const [command, path] of [
    ["restore_owner_session", "/api/auth/refresh"],
    ["logout_owner", "/api/auth/logout"],
  ] as const) {
    expect(await client.failure(command, { profile: server.profile })).toBe(
      `error sending request for url (${server.baseUrl}${path})`,
    );
  }
  server.listener.comeBack();
  expect(await client.commands.restore_owner_session(server.profile)).not.toBeNull();
});

type Profile = StandIn["profile"];
const edits: [change: string, effect: "keeps" | "removes", edit: (profile: Profile, other: Profile) => Profile][] = [
  ["another label", "keeps", (profile) => ({ ...profile, label: "Renamed" })],
  [
    "the same address and pin, written otherwise",
    "keeps",
    ({ baseUrl, pinnedServerIdentity, ...rest }) => ({
      ...rest,
      baseUrl: ` ${baseUrl.replace("https", "HTTPS")}/ `,
      pinnedServerIdentity: `\t${pinnedServerIdentity}\n`,
    }),
  ],
  ["another address", "removes", (profile, other) => ({ ...profile, baseUrl: other.baseUrl })],
  ["another pin", "removes", (profile, other) => ({ ...profile, pinnedServerIdentity: other.pinnedServerIdentity })],
];

test.for(edits)("a profile saved with %s %s its sign-in", async ([, effect, edit], { client, server }) => {
  const other = await startStandIn();
  try {
    await client.commands.save_connection_profile(server.profile);
    await signIn(client, server);
    const edited = edit(server.profile, other.profile);
    await client.commands.save_connection_profile(edited);
    expect(savedSessions(client)).toEqual(effect === "keeps" ? [server.profile.id] : []);

    // Accepting the new server's identity, as "Replace trust" does, brings nothing back.
    const trusted = {
      ...edited,
      pinnedServerIdentity: (edited.baseUrl === other.baseUrl ? other : server).fingerprint,
    };
    await client.commands.save_connection_profile(trusted);
    const restored = await client.commands.restore_owner_session(trusted);
    expect(restored === null ? "removes" : "keeps").toBe(effect);
    expect(other.traffic.requestsTo(refresh)).toEqual([]);
  } finally {
    await other.close();
  }
});

test("two clients restoring one saved sign-in at once keep it for the next start", async ({ server, startClient }) => {
  // The clients are separate programs, which open each other's sealed tokens with the key in the desktop's keyring.
  const keyring = await Keyring.start();
  try {
    const client = startClient({ env: keyring.env });
    const restorers = [0, 1].map(() => startClient({ env: keyring.env, home: client.home }));
    await signIn(client, server);
    const nextStarts: string[] = [];
    for (let round = 0; round < 20; round++) {
      // Both send the same token. The server accepts the first to arrive and refuses the other, whose token is spent.
      const refusal = server.traffic.override(refresh, { hold: true, once: true });
      const acceptance = server.traffic.override(refresh, { hold: true, once: true });
      const restores = restorers.map((each) => each.commands.restore_owner_session(server.profile));
      const settled = restores.map((restore) => restore.then(String, String));
      await Promise.all([refusal.reached, acceptance.reached]);

      // Each order in turn: the refused client looks at the store before the other has saved its new token, or after.
      const [earlier, later] = round % 2 === 0 ? [acceptance, refusal] : [refusal, acceptance];
      earlier.release();
      await Promise.race(settled);
      later.release();
      await Promise.all(settled);

      const nextStart = startClient({ env: keyring.env, home: client.home });
      const restored = await nextStart.commands.restore_owner_session(server.profile);
      await nextStart.stop();
      nextStarts.push(restored ? "restored" : "asked for the password");
      if (!restored) await signIn(client, server);
    }
    expect(nextStarts).toEqual(Array(20).fill("restored"));
  } finally {
    await keyring.stop();
  }
});

test("a sign-in or refresh that the server accepted answers its session, also when the store is busy", async ({
  startClient,
  server,
}) => {
  const client = startClient({ timings: { storeLock: 0 } });
  await signIn(client, server);
  const before = readFileSync(storeFile(client), "utf8");
  const lock = await holdStoreLock(client);
  const restored = await client.commands.restore_owner_session(server.profile);
  expect(restored?.accessToken).toBeTruthy();
  expect(restored?.notKeptReason).toBe(keptOnceFree);
  const signedIn = await signIn(client, server);
  expect(signedIn.accessToken).toBeTruthy();
  expect(signedIn.notKeptReason).toBe(keptOnceFree);

  // A refused refresh is not hidden behind the store: its removal of the token is the part that may fail.
  server.traffic.override(refresh, { status: 401, body: "spent" });
  expect(await client.failure("restore_owner_session", { profile: server.profile })).toBe(
    "Saved session refresh failed. 401 spent",
  );
  await lock.release();
  // The token that the server refused is not saved once the store is free, nor one handed out before it.
  expect(await client.signal("SIGTERM")).toEqual({ exitCode: 0, signalCode: null, report: "" });
  expect(readFileSync(storeFile(client), "utf8")).toBe(before);
});

test("a password change that the server accepted is answered as made, also when the store is busy", async ({
  startClient,
  server,
}) => {
  const client = startClient({ timings: { storeLock: 0 } });
  const { accessToken } = await signIn(client, server);
  const lock = await holdStoreLock(client);
  const change = client.commands.change_owner_password(
    server.profile,
    accessToken,
    server.owner.password,
    "another long password",
  );
  await expect(change).resolves.toBeNull();
  await lock.release();
});

test("a refresh's answer cannot say that its sign-in was not kept", async ({ client, server }) => {
  await signIn(client, server);
  const session = { accessToken: "a", accessTokenExpiresAt: "", refreshToken: "r", refreshTokenExpiresAt: "" };
  const answer = { ...session, user: {}, permissions: [], notKeptReason: 5 };
  server.traffic.override(refresh, { body: answer, once: true });
  expect(await client.commands.restore_owner_session(server.profile)).toStrictEqual({
    ...session,
    user: {},
    permissions: [],
  });
});

test("a sign-in answered in the array form reads as in the object form", async ({ client, server }) => {
  const session = ["a", "soon", "r", "later", { id: "u" }, ["server.view"]];
  server.traffic.override("POST /api/auth/login", { body: session, once: true });
  expect(await signIn(client, server)).toStrictEqual({
    accessToken: "a",
    accessTokenExpiresAt: "soon",
    refreshToken: "r",
    refreshTokenExpiresAt: "later",
    user: { id: "u" },
    permissions: ["server.view"],
  });
});

test("a sign-in whose token cannot be saved answers its session, and says why", async ({ client, server }) => {
  mkdirSync(client.dataFolder);
  writeFileSync(storeFile(client), "{}");
  const session = await signIn(client, server);
  expect(session.accessToken).toBeTruthy();
  expect(session.notKeptReason).toMatch(/missing field `profiles`/);
  expect(readFileSync(storeFile(client), "utf8")).toBe("{}");
});

type MidwayChange = (client: Headless, profile: Profile, another: Headless) => Promise<null>;
const midwayChanges: [change: string, make: MidwayChange][] = [
  ["deleted", (client, profile) => client.commands.delete_connection_profile(profile.id)],
  // The other client's deletion leaves no trace in the file: a token saved after it would be kept for nothing.
  ["deleted by another client", (_, profile, another) => another.commands.delete_connection_profile(profile.id)],
  [
    "moved to another server",
    (client, profile) => client.commands.save_connection_profile({ ...profile, baseUrl: "https://127.0.0.1:9" }),
  ],
];
const signIns = [
  ["login_owner", "POST /api/auth/login"],
  ["restore_owner_session", refresh],
] as const;
const midwaySignIns = midwayChanges.flatMap(([change, make]) =>
  signIns.map(([command, route]) => [change, command, route, make] as const),
);

test.for(midwaySignIns)(
  "a profile %s during %s is left without a token",
  async ([, command, route, make], { client, server, startClient }) => {
    const { profile, owner } = server;
    await client.commands.save_connection_profile(profile);
    await signIn(client, server);
    const held = server.traffic.override(route, { hold: true });
    const signingIn = client.call(command, { profile, username: owner.username, password: owner.password });
    await held.reached;
    await make(client, profile, startClient({ home: client.home }));
    held.release();
    expect(await signingIn).toHaveProperty("refreshToken");
    expect(savedSessions(client)).toEqual([]);

    await client.commands.save_connection_profile(profile);
    await signIn(client, server);
    expect(savedSessions(client)).toEqual([profile.id]);
  },
);

test("a restore whose profile is deleted while it probes the server sends no token", async ({ client, server }) => {
  await client.commands.save_connection_profile(server.profile);
  await signIn(client, server);
  const probe = server.traffic.override("GET /api/health", { hold: true });
  const restoring = client.commands.restore_owner_session(server.profile);
  await probe.reached;
  await client.commands.delete_connection_profile(server.profile.id);
  probe.release();
  expect(await restoring).toBeNull();
  expect(server.traffic.requestsTo(refresh)).toEqual([]);
});

test("a profile that names another server than the saved one finds no sign-in", async ({ client, server }) => {
  const other = await startStandIn();
  try {
    await client.commands.save_connection_profile(server.profile);
    await signIn(client, server);
    const elsewhere = { ...other.profile, id: server.profile.id };
    for (const command of ["restore_owner_session", "logout_owner"]) {
      expect(await client.call(command, { profile: elsewhere })).toBeNull();
    }
    expect(other.traffic.requests).toEqual([]);
  } finally {
    await other.close();
  }
});

test("overlapping restores each send the token that the one before saved", async ({ client, server }) => {
  const first = await signIn(client, server);
  const held = server.traffic.override(refresh, { hold: true });
  // More than the client has threads: if waiting took one, nothing would be left to run the other profile's sign-in.
  const restores = Array.from({ length: availableParallelism() + 4 }, () =>
    client.commands.restore_owner_session(server.profile),
  );
  await held.reached;
  await signIn(client, server, "other");
  expect(server.traffic.requestsTo(refresh)).toHaveLength(1);
  held.release();

  const issued = [first, ...(await Promise.all(restores))].map((session) => session?.refreshToken);
  await client.commands.restore_owner_session(server.profile);
  const sent = server.traffic.requestsTo(refresh).map(({ body }) => JSON.parse(body).refreshToken);
  expect(sent.sort()).toEqual(issued.sort());
});

test.for(effects.filter(([command, , effect]) => effect === "removes" && command !== "restore_owner_session"))(
  "a restore under way cannot undo %s",
  async ([command, , , answer], { client, server, session }) => {
    await signIn(client, server);
    server.traffic.override("*", answer);
    server.traffic.override("POST /api/auth/login", {});
    const held = server.traffic.override(refresh, { hold: true });
    const restore = client.commands.restore_owner_session(session.profile);
    await held.reached;

    const ending = client.call(command, { ...session, ...anyArguments });
    // Gives a command that did not wait the time to finish first.
    await signIn(client, server, "other");
    await signIn(client, server, "other");
    held.release();
    await Promise.all([restore, ending]);
    expect(savedSessions(client)).toEqual(["other"]);
  },
);
