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

test("the client opens as many files as the system lets it", async ({ startClient }) => {
  const client = startClient({ limits: ["--nofile=64:4096"] });
  await client.commands.list_connection_profiles();
  expect(fileLimits(client.pid)).toEqual([4096, 4096]);
});

// 1500 handshakes under the sanitizers take long on a busy machine: the limits only end a client that hangs.
test("requests that a server holds leave files for the store, and wait their turn", { timeout: 240_000 }, async ({
  startClient,
  server,
}) => {
  // The probe's requests take the test's time-out, under which every request can wait for its turn.
  const client = startClient({ timings: { request: forever } });
  await client.commands.list_connection_profiles();
  // As on a system that raises no limit: the client cannot make room by raising its own.
  execFileSync("prlimit", [`--pid=${client.pid}`, "--nofile=1024:1024"]);
  const held = server.traffic.override("GET /api/setup/status", { hold: true });
  const calls = Array.from({ length: 1500 }, () => client.commands.probe_server(server.profile));
  const reached = () => server.traffic.requestsTo("GET /api/setup/status").length;
  await expect.poll(reached, { timeout: 60_000 }).toBeGreaterThanOrEqual(256);

  const profile = profileNamed("kept");
  await client.commands.save_connection_profile(profile);
  expect(await client.commands.list_connection_profiles()).toEqual([profile]);
  expect(reached()).toBe(256);

  held.release();
  expect((await Promise.allSettled(calls)).filter(({ status }) => status === "rejected")).toEqual([]);
});
