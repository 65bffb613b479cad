import { strictEqual } from "node:assert";
import { once } from "node:events";
import { Agent, get } from "node:https";
import { json } from "node:stream/consumers";
import { createSecureContext } from "node:tls";
import { Headless } from "../tests/support/headless";
import { startStandIn } from "../tools/stand-in-server";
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
  const server = await startStandIn();
  const client = new Headless();
  const probe = async () => strictEqual((await client.commands.probe_server(server.profile)).trustState, "trusted");
  try {
    const { own, node } = await interleavedMedians(
      { own: () => millisecondsOf(probe), node: () => millisecondsOf(() => probeWithNode(server.baseUrl)) },
      { rounds: 300, warmUpRounds: 50 },
    );
    strictEqual(server.traffic.requests.length, 2 * server.listener.connections.length);
    return [
      { what: "probe_server", against: "Node https", unit: "ms", measured: own, baseline: node, limit: { atMost: 1 } },
    ];
  } finally {
    await client.stop();
    await server.close();
  }
};

export default benchmark;
