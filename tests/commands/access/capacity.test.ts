import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { expect } from "vitest";
import { preloading } from "../../support/programs";
import { profileNamed } from "../store/store-file";
import { forever, notSent, test } from "./fixtures";

/** The soft and the hard limit of a process's open files. */
function fileLimits(pid: number | undefined) {
  const [, soft, hard] = /^Max open files\s+(\d+)\s+(\d+)/m.exec(readFileSync(`/proc/${pid}/limits`, "utf8")) ?? [];
  return [Number(soft), Number(hard)];
}

const threadCount = (pid: number | undefined) =>
  Number(/^Threads:\s+(\d+)$/m.exec(readFileSync(`/proc/${pid}/status`, "utf8"))?.[1]);

test("lookups that the name server leaves unanswered end at the time-out, and take only a few threads", async ({
  startClient,
}) => {
  const client = startClient({ env: preloading("libtarn-unanswered-lookups.so"), timings: { request: 500 } });
  await client.commands.list_connection_profiles();
  const before = threadCount(client.pid);
  const profile = { ...profileNamed("unanswered"), baseUrl: "https://unanswered.invalid" };
  for (let wave = 0; wave < 2; wave++) {
    const failures = await Promise.all(Array.from({ length: 1000 }, () => client.failure("probe_server", { profile })));
    expect(new Set(failures)).toEqual(new Set([notSent(`${profile.baseUrl}/api/health`)]));
    // The lookups outlast their requests, so each thread that one took is still there.
    expect(threadCount(client.pid)).toBeLessThan(before + 20);
  }
  await expect.poll(() => threadCount(client.pid)).toBeLessThanOrEqual(before);
});

test("this machine's name and an address need no name server, however many lookups wait for one", async ({
  startClient,
  server,
}) => {
  const client = startClient({ env: preloading("libtarn-unanswered-lookups.so") });
  const unanswered = { ...profileNamed("unanswered"), baseUrl: "https://unanswered.invalid" };
  const waiting = Array.from({ length: 100 }, () => client.failure("probe_server", { profile: unanswered }));
  const byName = { ...server.profile, baseUrl: server.profile.baseUrl.replace("127.0.0.1", "localhost") };
  for (const profile of [server.profile, byName])
    expect(await client.commands.probe_server(profile)).toMatchObject({ trustState: "trusted" });
  await Promise.all(waiting);
});

test("the client opens as many files as the system lets it", async ({ startClient }) => {
  const client = startClient({ limits: ["--nofile=64:4096"] });
  await client.commands.list_connection_profiles();
  expect(fileLimits(client.pid)).toEqual([4096, 4096]);
});

/** Holds this many requests of a client with these limits of open files, and so many at most are open at once. */
const heldRequests: [what: string, limits: "at start" | "once started", files: number, calls: number, open: number][] =
  [
    // As on a system that raises no limit: the client cannot make room by raising its own.
    ["requests that a server holds leave files for the store, and wait their turn", "once started", 1024, 1500, 256],
    // A quarter of the files, as each connection may take a second one for a moment.
    ["a system that allows few files at all still leaves the store its share", "at start", 256, 300, 64],
  ];

// 1500 handshakes under the sanitizers take long on a busy machine: the limits only end a client that hangs.
test.for(heldRequests)("%s", { timeout: 240_000 }, async ([, limits, files, count, open], { startClient, server }) => {
  const nofile = `--nofile=${files}:${files}`;
  // The probe's requests take the test's time-out, under which every request can wait for its turn.
  const client = startClient({ limits: limits === "at start" ? [nofile] : undefined, timings: { request: forever } });
  await client.commands.list_connection_profiles();
  if (limits === "once started") execFileSync("prlimit", [`--pid=${client.pid}`, nofile]);
  const held = server.traffic.override("GET /api/setup/status", { hold: true });
  const calls = Array.from({ length: count }, () => client.commands.probe_server(server.profile));
  const reached = () => server.traffic.requestsTo("GET /api/setup/status").length;
  await expect.poll(reached, { timeout: 60_000 }).toBeGreaterThanOrEqual(open);

  const profile = profileNamed("kept");
  await client.commands.save_connection_profile(profile);
  expect(await client.commands.list_connection_profiles()).toEqual([profile]);
  expect(reached()).toBe(open);

  held.release();
  expect((await Promise.allSettled(calls)).filter(({ status }) => status === "rejected")).toEqual([]);
});
