import { execFileSync } from "node:child_process";
import { closeSync, constants, existsSync, openSync, readFileSync, truncateSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect } from "vitest";
import type { ApiRequestResult } from "../../web/bridge/records.generated";
import type { Headless } from "../support/headless";
import { boundMemory } from "../support/memory";
import { test } from "./fixtures";

const megabyte = 1024 * 1024;

/** `[0,0,…,0]`: the most values for its size. */
const zeros = (bytes: number) => `[${"0,".repeat(bytes / 2 - 1)}0]`;

/**
 * Lets the client map only a few times what it handles. A client that costs far more then fails an allocation and ends
 * at once, where it would otherwise fill the machine's memory.
 */
const boundToTimes = (client: Headless, times: number, bytes: number) => boundMemory(client.pid, times * bytes);

describe("an answer that the client passes on", () => {
  const size = 8 * megabyte;

  /** `{"…":0,…}` with keys of a few characters, last first: the most members for its size, none in order. */
  function tinyMembers(bytes: number) {
    const keys = Array.from({ length: bytes / 10 }, (_, index) => index.toString(36).padStart(4, "0")).reverse();
    return `{${keys.map((key) => `"${key}":0`).join(",")}}`;
  }
  const answers = [
    { shape: "an array of zeros", body: zeros(size), count: (json: unknown) => (json as number[]).length },
    {
      shape: "an object of tiny members",
      body: tinyMembers(size),
      count: (json: unknown) => Object.keys(json ?? {}).length,
    },
    {
      shape: "one key over and over",
      body: `{${'"a":0,'.repeat(size / 6)}"a":1}`,
      count: (json: unknown) => (json as { a: number }).a,
    },
  ];

  test.for(answers)(
    "costs a few times its size through send_api_request: $shape",
    async (answer, { client, server, session }) => {
      server.traffic.override("GET /api/shape", { body: answer.body, headers: { "content-type": "application/json" } });
      await client.commands.list_connection_profiles();
      boundToTimes(client, 20, size);

      const request = { method: "GET", path: "/api/shape", timeoutMs: 120_000 };
      const result = await client.call<ApiRequestResult>("send_api_request", { ...session, request });
      expect(result.ok).toBe(true);
      expect(result.response?.bodyText === answer.body).toBe(true);
      expect(answer.count(result.response?.json)).toBe(answer.count(JSON.parse(answer.body)));
    },
  );

  test("costs a few times its size as a live event", async ({ client, server, session }) => {
    await client.call("start_event_stream", session);
    const socket = await server.stream.connected();
    await client.waitForEvent(
      "tarn-server-event-stream-status",
      ({ state }: { state: string }) => state === "connected",
    );
    boundToTimes(client, 20, size);

    // A call that the server holds rejects as soon as the client ends, and so ends the wait for the event with it.
    const held = server.traffic.override("GET /api/held", { hold: true });
    const request = { method: "GET", path: "/api/held", timeoutMs: 600_000 };
    const ending = client.call("send_api_request", { ...session, request });
    await held.reached;
    socket.send(`{"b":${zeros(size)},"a":1}`);
    const event = await Promise.race([client.waitForEvent<{ a: number; b: number[] }>("tarn-server-event"), ending]);
    expect(event).toEqual({ a: 1, b: Array(size / 2).fill(0) });
    held.release();
  });

  test("costs a few times its size as a sign-in's session", async ({ client, server }) => {
    const user = zeros(size);
    const session = { accessToken: "a", accessTokenExpiresAt: "", refreshToken: "r", refreshTokenExpiresAt: "" };
    const body = `{"user":${user},"permissions":${user},${JSON.stringify(session).slice(1)}`;
    server.traffic.override("POST /api/auth/login", { body, headers: { "content-type": "application/json" } });
    await client.commands.list_connection_profiles();
    boundToTimes(client, 20, 2 * size);

    const { owner, profile } = server;
    const signedIn = await client.commands.login_owner(profile, owner.username, owner.password);
    expect(signedIn.accessToken).toBe("a");
    expect([(signedIn.user as number[]).length, (signedIn.permissions as number[]).length]).toEqual([
      size / 2,
      size / 2,
    ]);
  });
});

describe("an answer that the client reads as records", () => {
  const size = 8 * megabyte;
  /** Repeated, with commas between, to about `bytes`. */
  const repeated = (item: string, bytes: number) =>
    Array(Math.floor(bytes / (item.length + 1)))
      .fill(item)
      .join(",");
  /** A backup in the array shape, every text empty: the least text for a record of thirteen members. */
  const bareBackup = '["","","","","","",null,0,0,[],0,0,[]]';
  const coverage = '["","",[]]';
  // The page gets each backup with its keys, some five times the text of the array; nothing else need be held long.
  const answers = [
    {
      shape: "many records in the array shape",
      body: `[${coverage},[${repeated(bareBackup, size)}],false]`,
      times: 10,
    },
    {
      shape: "a list of empty texts",
      body: `[${coverage},[["","","","","","",null,0,0,[${repeated('""', size)}],0,0,[]]],false]`,
      times: 5,
    },
  ];

  test.for(answers)("costs a few times its size: $shape", async (answer, { client, server, session }) => {
    server.traffic.override("GET /api/backups", { body: answer.body, headers: { "content-type": "application/json" } });
    await client.commands.list_connection_profiles();
    boundToTimes(client, answer.times, answer.body.length);

    const listed = await client.commands.list_backups(session.profile, session.accessToken);
    const [, items] = JSON.parse(answer.body) as [unknown, unknown[][]];
    expect(listed.items.length).toBe(items.length);
    const warnings = listed.items.at(-1)?.warnings ?? [];
    expect(warnings.length).toBe(((items.at(-1) ?? [])[9] as string[]).length);
    expect(warnings.every((warning) => warning === "")).toBe(true);
    expect(listed.items[0]).toEqual({
      ...{ backupId: "", name: "", kind: "", status: "", createdAt: "", createdBy: "", primaryArtifactPath: null },
      ...{ totalSizeBytes: 0, warningCount: 0, warnings: listed.items[0]?.warnings, copyCount: 0 },
      ...{ availableCopyCount: 0, copies: [] },
    });
  });
});

describe("a server's value that the page sends back", () => {
  const size = 8 * megabyte;
  const values = JSON.parse(zeros(size)) as number[];
  const document = { revision: "2", values: {} };
  const saved = { palworld: { ...document, settingsPath: "PalWorldSettings.ini" }, managedServer: document };

  // Each call carries the value as the page has it, and names the body that the server must get: keys ascending.
  const calls = [
    {
      route: "POST /api/server/settings" as const,
      answer: saved,
      command: "save_managed_settings",
      argument: (value: unknown) => ({
        input: {
          palworld: { baseRevision: "1", values: { all: value } },
          managedServer: { values: {}, baseRevision: "1" },
        },
      }),
      sent: {
        managedServer: { baseRevision: "1", values: {} },
        palworld: { baseRevision: "1", values: { all: values } },
      },
    },
    {
      route: "POST /api/echo" as const,
      answer: {},
      command: "send_api_request",
      argument: (value: unknown) => ({ request: { method: "POST", path: "/api/echo", body: { z: 1, all: value } } }),
      sent: { all: values, z: 1 },
    },
  ];

  test.for(calls)("costs a few times its size through $command", async (call, { client, server, session }) => {
    server.traffic.override(call.route, { body: call.answer });
    const arrived = server.traffic.nextRequest(call.route);
    await client.commands.list_connection_profiles();
    boundToTimes(client, 20, size);

    await client.call(call.command, { ...session, ...call.argument(values) });
    expect((await arrived).body === JSON.stringify(call.sent)).toBe(true);
  });
});

describe("a failure quotes a bounded part of what the server sent", () => {
  const size = megabyte;
  /** Compared, and not printed: a difference between such texts would fill the screen. */
  const expectText = (text: string | undefined, expected: string) =>
    expect({ length: text?.length, same: text === expected }).toEqual({ length: expected.length, same: true });
  /** The first 4 KB, cut between characters, and the length in bytes. */
  function quoted(text: string) {
    const bytes = Buffer.from(text);
    let cut = 4096;
    while (((bytes[cut] ?? 0) & 0xc0) === 0x80) cut--;
    return `${bytes.subarray(0, cut).toString()}… (${bytes.length} bytes)`;
  }

  test("of a refusal's body", async ({ client, server, session }) => {
    const body = JSON.stringify({ code: "x", detail: "y".repeat(size) });
    server.traffic.override("GET /api/backups", { status: 500, body });
    expectText(await client.failure("list_backups", session), `500 ${quoted(body)}`);

    const message = "é".repeat(size);
    server.traffic.override("GET /api/events", { status: 409, body: { message, details: [1] } });
    const request = { method: "GET", path: "/api/events" };
    const { error } = await client.call<ApiRequestResult>("send_api_request", { ...session, request });
    expectText(error?.message, quoted(message));
    expect(error?.details).toEqual([1]);
  });

  test("of a value of the wrong kind, and in full of one that fits", async ({ client, server, session }) => {
    const long = "z".repeat(size);
    for (const [text, column] of [
      [long, size + 14],
      ["short", 19],
    ] as const) {
      server.traffic.override("GET /api/backups", { body: `{"coverage":"${text}"}` });
      expectText(
        await client.failure("list_backups", session),
        `invalid type: string "${text === long ? quoted(long) : text}", expected struct BackupCoverageSummary at line 1 column ${column}`,
      );
    }
  });
});

describe("what a server sends is kept only within a bound", () => {
  const tooLong = "t".repeat(64 * 1024 + 1);
  const notKept = (what: string) => `${what} is not kept: it is 65537 bytes, more than the limit of 64 KB`;

  test("a sign-in with a refresh token past it answers, and says why nothing was kept", async ({ client, server }) => {
    const session = { accessToken: "a", accessTokenExpiresAt: "", refreshToken: tooLong, refreshTokenExpiresAt: "" };
    server.traffic.override("POST /api/auth/login", { body: { ...session, user: {}, permissions: [] } });
    const { owner, profile } = server;
    const signedIn = await client.commands.login_owner(profile, owner.username, owner.password);
    expect(signedIn).toStrictEqual({
      ...session,
      user: {},
      permissions: [],
      notKeptReason: notKept("The refresh token"),
    });
    expect(existsSync(join(client.dataFolder, "profiles.json"))).toBe(false);
  });

  test("a profile with a server's identity past it is not saved", async ({ client, server }) => {
    await client.commands.save_connection_profile(server.profile);
    const saved = readFileSync(join(client.dataFolder, "profiles.json"), "utf8");
    const profile = { ...server.profile, pinnedServerIdentity: tooLong };
    expect(await client.failure("save_connection_profile", { profile })).toBe(notKept("The server's identity"));
    expect(readFileSync(join(client.dataFolder, "profiles.json"), "utf8")).toBe(saved);
  });
});

describe("a local file", () => {
  test("past the bound is refused at once, with its size", async ({ client }) => {
    await client.commands.list_connection_profiles();
    boundMemory(client.pid, 1 << 30);
    for (const size of [4 * 1024 * megabyte, 256 * megabyte + 1]) {
      const path = join(client.home, `sparse-${size}`);
      writeFileSync(path, "");
      truncateSync(path, size);
      expect(await client.failure("read_local_text_file", { path })).toBe(
        `the file is ${size} bytes, more than the limit of 256 MB`,
      );
    }
  });

  test("that is no file is not written to", async ({ client }) => {
    const pipe = join(client.home, "pipe");
    execFileSync("mkfifo", [pipe]);
    // With a reader waiting, a client that wrote to the pipe would not hang there but answer that it had written.
    const reader = openSync(pipe, constants.O_RDONLY | constants.O_NONBLOCK);
    try {
      for (const path of [pipe, "/dev/null"]) {
        expect(await client.failure("write_local_text_file", { path, text: "x" })).toBe(
          `${path} is not a regular file`,
        );
      }
    } finally {
      closeSync(reader);
    }
  });

  test("is read while other commands answer", async ({ client }) => {
    const path = join(client.home, "large.txt");
    writeFileSync(path, "x".repeat(100 * megabyte));
    const answered: string[] = [];
    const noted = (what: string) => () => answered.push(what);
    const calls = [
      client.callForBytes("read_local_text_file", { path }).then(noted("read")),
      client.commands.stop_event_stream().then(noted("stop")),
      client.commands.list_connection_profiles().then(noted("list")),
    ];
    await Promise.all(calls);
    expect(answered).toEqual(["stop", "list", "read"]);
  });
});
