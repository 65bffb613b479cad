import { strictEqual } from "node:assert";
import { Headless } from "../tests/support/headless";
import { startStandIn } from "../tools/stand-in-server";
import type { ApiRequestResult } from "../web/bridge/records.generated";
import { type Benchmark, median, peakMegabytes, resetPeakMemory, rssMegabytes } from "./runner";
import { sendInSlices } from "./support/body";

/** `[0,0,…,0]`: the most values for its size, and so the dearest answer for a client that builds one object each. */
function zeros(bytes: number) {
  return Buffer.from(`[${"0,".repeat(bytes / 2 - 1)}0]`);
}

const benchmark: Benchmark = async () => {
  const server = await startStandIn();
  const body = zeros(50_000_000);
  server.traffic.override("GET /api/zeros", { respond: (response) => sendInSlices(body, response) });
  const session = { profile: server.profile, accessToken: server.accessToken() };
  const send = (client: Headless, path: string) =>
    client.callForBytes("send_api_request", { ...session, request: { method: "GET", path, timeoutMs: 600_000 } });

  /** How far the client's resident memory rises above where it was while it reads the answer and hands it on. */
  async function rise() {
    const client = new Headless();
    try {
      // Whatever the first call sets up stays for later ones, and is no part of the answer's cost.
      await send(client, "/api/health");
      resetPeakMemory(client.pid ?? 0);
      const before = rssMegabytes(client.pid ?? 0);
      const answer = await send(client, "/api/zeros");
      const peak = peakMegabytes(client.pid ?? 0);
      const { ok, response } = JSON.parse(answer.toString()) as ApiRequestResult;
      strictEqual(ok && response?.bodyText === body.toString(), true);
      strictEqual((response?.json as number[] | undefined)?.length, (body.length - 1) / 2);
      return peak - before;
    } finally {
      await client.stop();
    }
  }

  try {
    const rises = [await rise(), await rise(), await rise()];
    return [
      {
        what: "send_api_request, peak memory for a 50 MB array of zeros",
        against: "the answer's size",
        unit: "MB",
        measured: median(rises),
        baseline: body.length / 1e6,
        limit: { atMost: 5 },
      },
    ];
  } finally {
    await server.close();
  }
};

export default benchmark;
