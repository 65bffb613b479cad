import { ok } from "node:assert";
import { readdirSync } from "node:fs";
import { Headless } from "../tests/support/headless";
import { until } from "../tests/support/until";
import { startStandIn } from "../tools/stand-in-server";
import { type Benchmark, type Comparison, rssMegabytes } from "./runner";

const benchmark: Benchmark = async () => {
  const server = await startStandIn({ world: "demo" });
  const client = new Headless();
  const { pid } = client;
  ok(pid);
  // By name, so that every command also starts a thread for its lookup.
  const profile = { ...server.profile, baseUrl: `https://localhost:${server.listener.port}` };
  const session = { profile, accessToken: server.accessToken() };
  const commands = ["get_server_status", "list_live_players", "list_backups", "probe_server"];

  async function runCommands(count: number) {
    for (let done = 0; done < count; done += commands.length) {
      await Promise.all(commands.map((command) => client.call(command, session)));
    }
  }

  async function restartStream() {
    await Promise.all([server.stream.nextSocket(), client.call("start_event_stream", session)]);
  }

  async function resourcesAtRest(pid: number) {
    await client.commands.stop_event_stream();
    await until("every connection to close", () => server.listener.openConnections === 0);
    const count = (folder: string) => readdirSync(`/proc/${pid}/${folder}`).length;
    return { descriptors: count("fd"), threads: count("task"), memory: rssMegabytes(pid) };
  }

  try {
    await runCommands(100);
    const early = await resourcesAtRest(pid);
    await runCommands(1900);
    for (let restarts = 0; restarts < 100; restarts++) await restartStream();
    const late = await resourcesAtRest(pid);

    const compare = (resource: keyof typeof early, unit: string, atMost: number): Comparison => ({
      what: `${resource} after 2,000 commands and 100 stream restarts`,
      against: "after 100 commands",
      unit,
      measured: late[resource],
      baseline: early[resource],
      limit: { atMost },
    });
    return [compare("descriptors", "", 1), compare("threads", "", 1), compare("memory", "MB", 1.1)];
  } finally {
    await client.stop();
    await server.close();
  }
};

export default benchmark;
