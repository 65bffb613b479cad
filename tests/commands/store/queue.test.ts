import { readFileSync, writeFileSync } from "node:fs";
import { availableParallelism } from "node:os";
import { join } from "node:path";
import { performance } from "node:perf_hooks";
import { expect } from "vitest";
import type { StandIn } from "../../../tools/stand-in-server";
import type { Ending, Headless } from "../../support/headless";
import { until } from "../../support/until";
import { test } from "../fixtures";
import { holdStoreLock, openFiles, profileNamed, readStore, storePath } from "./store-file";

const busyStore = "Another running TARN Client is using profiles.json, so nothing was changed. Try again in a moment.";
const keptOnceFree =
  "Another running TARN Client is using profiles.json: the sign-in is kept if it lets go while TARN Client runs.";

/** When each call settles, in milliseconds from when it was made, and how. */
async function settling(calls: Promise<unknown>[]) {
  const sent = performance.now();
  return Promise.all(
    calls.map((call) =>
      call.then(
        (result) => ({ after: performance.now() - sent, result, failure: undefined }),
        (failure: unknown) => ({ after: performance.now() - sent, result: undefined, failure }),
      ),
    ),
  );
}

const savedIds = (client: Headless): string[] =>
  JSON.parse(readFileSync(storePath(client), "utf8")).profiles.map(({ id }: { id: string }) => id);

test("saves behind another program's lock share one deadline, and a read waits for none", async ({ startClient }) => {
  const client = startClient({ timings: { storeLock: 1000 } });
  const lock = await holdStoreLock(client);
  try {
    const saves = Array.from({ length: 5 }, (_, index) =>
      client.commands.save_connection_profile(profileNamed(`${index}`)),
    );
    const [list, ...answers] = await settling([client.commands.list_connection_profiles(), ...saves]);

    expect(list?.result).toEqual([]);
    expect(answers.map(({ failure }) => failure)).toEqual(Array(5).fill(busyStore));
    const times = answers.map(({ after }) => after);
    expect(list?.after).toBeLessThan(Math.min(...times));
    // Each answers at its own deadline, all but together, and not one deadline after another.
    expect(Math.max(...times) / Math.min(...times)).toBeLessThan(1.5);
  } finally {
    await lock.release();
  }
});

test("sign-ins that wait for the store hold up no other command, and none waits longer", async ({
  startClient,
  server,
}) => {
  const client = startClient({ timings: { storeLock: 2000 } });
  const lock = await holdStoreLock(client);
  try {
    // More than the client has threads: were a wait to hold one, none would be left for the probe.
    const signIns = Array.from({ length: availableParallelism() + 5 }, (_, index) =>
      client.commands.login_owner({ ...server.profile, id: `${index}` }, server.owner.username, server.owner.password),
    );
    const [probe, ...answers] = await settling([client.commands.probe_server(server.profile), ...signIns]);

    expect(probe?.failure).toBeUndefined();
    const times = answers.map(({ after }) => after);
    expect(probe?.after).toBeLessThan(Math.min(...times));
    expect(Math.max(...times) / Math.min(...times)).toBeLessThan(1.5);
  } finally {
    await lock.release();
  }
});

test("a restore called right after a profile's deletion sends none of its token", async ({ client, server }) => {
  const { profile, owner } = server;
  for (let round = 0; round < 5; round++) {
    await client.commands.save_connection_profile(profile);
    await client.commands.login_owner(profile, owner.username, owner.password);
    const [deleted, restored] = await Promise.all([
      client.commands.delete_connection_profile(profile.id),
      client.commands.restore_owner_session(profile),
    ]);
    expect([deleted, restored]).toEqual([null, null]);
  }
  expect(server.traffic.requestsTo("POST /api/auth/refresh")).toEqual([]);
});

const stopSignals = ["SIGTERM", "SIGINT", "SIGHUP"] as const;

/** Twenty saves behind another program's lock, all read by the client. */
async function queueSaves(client: Headless) {
  const lock = await holdStoreLock(client);
  const ids = Array.from({ length: 20 }, (_, index) => `queued-${index}`);
  for (const id of ids) void client.commands.save_connection_profile(profileNamed(id)).catch(() => {});
  // Answered at once, by the thread that reads the calls, once it has read the saves.
  await client.failure("no_such_command");
  return { lock, ids };
}

test.for(stopSignals)("saves queued at a %s are all made before the exit", async (signal, { startClient }) => {
  const client = startClient({ timings: { storeLock: 60_000 } });
  const { lock, ids } = await queueSaves(client);
  const ending = client.signal(signal);
  await lock.release();

  expect(await ending).toEqual({ exitCode: 0, signalCode: null, report: "" });
  expect(savedIds(client).sort()).toEqual(ids.sort());
});

test.for(stopSignals)(
  "saves that a %s finds stuck are each named, and the exit says so",
  async (signal, { startClient }) => {
    const client = startClient({ timings: { storeLock: 1000 } });
    const { lock, ids } = await queueSaves(client);
    try {
      const { exitCode, report } = await client.signal(signal);

      expect(exitCode).toBe(1);
      const lines = report.trimEnd().split("\n").sort();
      expect(lines).toEqual(
        ids.map((id) => `Unfinished at exit: save_connection_profile profile "${id}": ${busyStore}`).sort(),
      );
    } finally {
      await lock.release();
    }
  },
);

/** A sign-in whose new token is still to be saved, called behind another program's lock, and read by the client. */
async function signInBehindLock(client: Headless, { profile, owner }: StandIn, command: (typeof signIns)[number]) {
  await client.commands.save_connection_profile(profile);
  await client.commands.login_owner(profile, owner.username, owner.password);
  const before = savedToken(client, profile.id);
  const lock = await holdStoreLock(client);
  const signingIn =
    command === "login_owner"
      ? client.commands.login_owner(profile, owner.username, owner.password)
      : client.commands.restore_owner_session(profile);
  void signingIn.catch(() => {});
  await client.failure("no_such_command");
  return { lock, before };
}

const signIns = ["login_owner", "restore_owner_session"] as const;

const savedToken = (client: Headless, id: string): string | undefined =>
  JSON.parse(readStore(client)).refreshTokens[id];

// The server has taken the password or the saved token: the token that it gave back is the next start's sign-in.
test.for(signIns)(
  "a %s that a stop request finds under way saves its token first",
  async (command, { startClient, server }) => {
    const client = startClient({ timings: { storeLock: 60_000 } });
    const { lock, before } = await signInBehindLock(client, server, command);
    const ending = client.signal("SIGTERM");
    await lock.release();

    expect(await ending).toEqual({ exitCode: 0, signalCode: null, report: "" });
    expect(savedToken(client, server.profile.id)).not.toBe(before);
  },
);

test.for(signIns)(
  "a %s whose token could not be saved by the exit is named",
  async (command, { startClient, server }) => {
    const client = startClient({ timings: { storeLock: 1000 } });
    const { lock } = await signInBehindLock(client, server, command);
    try {
      const { exitCode, report } = await client.signal("SIGTERM");

      expect(exitCode).toBe(1);
      // The page's arguments by their keys alone, but for the profile's id: a password is never written out.
      const id = JSON.stringify(server.profile.id);
      const called =
        command === "login_owner" ? `login_owner password profile ${id} username` : `${command} profile ${id}`;
      // The sign-in has answered that its token waits for the store, and the exit found it still waiting.
      expect(report).toBe(
        `Unfinished at exit: ${called}: ${keptOnceFree}\nUnfinished at exit: the sign-in kept late for profile ${id}: ${busyStore}\n`,
      );
    } finally {
      await lock.release();
    }
  },
);

test("a second request to end ends at once", async ({ startClient }) => {
  const client = startClient({ timings: { storeLock: 3000 } });
  const { lock } = await queueSaves(client);
  try {
    const ending = client.signal("SIGTERM");
    // The program itself gone rejects with an error, which ends the wait.
    const refused = (failure: unknown) => {
      if (failure instanceof Error) throw failure;
      return failure === "The client is closing.";
    };
    await until("the client to refuse calls", () =>
      client.commands.list_connection_profiles().then(() => false, refused),
    );
    void client.signal("SIGTERM");
    expect(await ending).toEqual({ exitCode: null, signalCode: "SIGTERM", report: "" });
  } finally {
    await lock.release();
  }
});

/**
 * An export to be written on the file worker, taken by the client behind a read whose answer the test leaves untaken,
 * and a save called after both.
 */
async function writeBehindHeldAnswer(client: Headless) {
  const exported = join(client.home, "export.json");
  writeFileSync(exported, "the export before");
  const large = join(client.home, "large.txt");
  // Far more than the pipe and the test's own buffer hold.
  writeFileSync(large, "x".repeat(4 * 1024 * 1024));
  const text = JSON.stringify({ rows: "y".repeat(1024 * 1024) });
  const releaseAnswers = client.holdAnswers();
  void client.commands.read_local_text_file(large).catch(() => {});
  void client.commands.write_local_text_file(exported, text).catch(() => {});
  void client.commands.save_connection_profile(profileNamed("after the export")).catch(() => {});
  return { exported, text, releaseAnswers };
}

const hasSaved = (client: Headless, id: string) => {
  try {
    return savedIds(client).includes(id);
  } catch {
    return false;
  }
};

test("an export that a stop request finds under way is written whole before the exit", async ({ startClient }) => {
  const client = startClient({ timings: { storeLock: 60_000 } });
  const lock = await holdStoreLock(client);
  const { exported, text, releaseAnswers } = await writeBehindHeldAnswer(client);
  let ending: Promise<Ending>;
  try {
    // The save waits for the lock, so the export, called before it, has been taken.
    await until("the save to wait for the lock", () =>
      openFiles(client.pid).some((path) => path.endsWith("profiles.json.lock")),
    );
    ending = client.signal("SIGTERM");
  } finally {
    await lock.release();
  }
  try {
    await until("the save to be made", () => hasSaved(client, "after the export"));
    releaseAnswers();

    expect(await ending).toEqual({ exitCode: 0, signalCode: null, report: "" });
    // Compared whole, for a megabyte that differs would fill the report.
    const written = readFileSync(exported, "utf8");
    expect({ length: written.length, whole: written === text }).toEqual({ length: text.length, whole: true });
  } finally {
    releaseAnswers();
  }
});

// The path and the text are the page's, named by their keys alone.
test("an export that cannot be written by the exit is named, and left as it was", async ({ startClient }) => {
  const client = startClient({ timings: { storeLock: 500 } });
  const { exported, releaseAnswers } = await writeBehindHeldAnswer(client);
  try {
    await until("the save to be made", () => hasSaved(client, "after the export"));
    const { exitCode, report } = await client.signal("SIGTERM");

    expect(exitCode).toBe(1);
    expect(report).toBe("Unfinished at exit: write_local_text_file path text: not finished in time\n");
    expect(readFileSync(exported, "utf8")).toBe("the export before");
  } finally {
    releaseAnswers();
  }
});
