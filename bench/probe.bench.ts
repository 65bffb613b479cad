import { strictEqual } from "node:assert";
import { fork } from "node:child_process";
import { once } from "node:events";
import { Agent, get } from "node:https";
import { json } from "node:stream/consumers";
import { createSecureContext } from "node:tls";
import { Headless } from "../tests/support/headless";
import { type Benchmark, interleavedMedians, millisecondsOf } from "./runner";

/** Made once and without certificate authorities, as the client's is. */
const secureContext = createSecureContext({ ca: [] });

async function probeWithNode(baseUrl: string) {
  const agent = new Agent({ keepAlive: true, maxSockets: 1, rejectUnauthorized: false, secureContext });
  for (const path of ["/api/health", "/api/setup/status"]) {
    const [response] = await once(get(baseUrl + path, { agent }), "response");
    await json(response);
  }
  agent.destroy();
}

const benchmark: Benchmark = async () => {
  const server = fork(new URL("support/server-process.ts", import.meta.url));
  const [profile] = await once(server, "message");
  const client = new Headless();
  const probe = async () => strictEqual((await client.commands.probe_server(profile)).trustState, "trusted");
  try {
    const { own, node } = await interleavedMedians(
      { own: () => millisecondsOf(probe), node: () => millisecondsOf(() => probeWithNode(profile.baseUrl)) },
      { rounds: 300, warmUpRounds: 50 },
    );
    return [
      { what: "probe_server", against: "Node https", unit: "ms", measured: own, baseline: node, limit: { atMost: 1 } },
    ];
  } finally {
    await client.stop();
    server.disconnect();
  }
};

export default benchmark;
