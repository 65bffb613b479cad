import { spawnSync } from "node:child_process";
import { describe, expect } from "vitest";
import { builtProgram } from "../support/programs";
import { test } from "./fixtures";

const brackets = "[".repeat(100_000);
const closed = brackets + "]".repeat(100_000);

describe("bad input", () => {
  test("from the page is rejected, for local and server commands alike", async ({ client }) => {
    const cases: [args: object | string | Buffer, message: string][] = [
      [{ profile: "\ud800" }, "lone surrogate in hex escape at line 1 column 18"],
      [Buffer.from('{"profile":"\xff"}', "latin1"), "invalid unicode code point at line 1 column 13"],
    ];
    const refusals: [args: object | string, cause: string][] = [
      [{ profile: 5 }, "invalid type: integer `5`, expected struct ConnectionProfile"],
      [`{"profile":${closed}}`, "recursion limit exceeded"],
    ];
    for (const command of ["save_connection_profile", "probe_server"]) {
      for (const [args, message] of cases) expect(await client.failure(command, args)).toBe(message);
      for (const [args, cause] of refusals) {
        expect(await client.failure(command, args)).toBe(
          `invalid args \`profile\` for command \`${command}\`: ${cause}`,
        );
      }
    }
    expect(await client.call("list_connection_profiles")).toEqual([]);
  });

  test("from a server is refused on a worker's stack, unless it is only skipped", async ({ client, server }) => {
    const answerWith = (body: string) => server.traffic.override("GET /api/setup/status", { body, once: true });
    const probe = { profile: server.profile };

    answerWith(`{"readiness":${brackets}`);
    expect(await client.failure("probe_server", probe)).toBe("recursion limit exceeded at line 1 column 140");
    answerWith(`{"unknown":${brackets}`);
    expect(await client.failure("probe_server", probe)).toBe("EOF while parsing a list at line 1 column 100011");

    const deepest = "[".repeat(126) + "]".repeat(126);
    answerWith(`{"unknown":${closed},"readiness":${deepest},"authState":"x"}`);
    expect(await client.callRaw("probe_server", probe)).toContain(
      `"setupStatus":{"authState":"x","message":null,"readiness":${deepest}}`,
    );
  });
});

describe("tarn-headless", () => {
  test("answers each line, whatever it holds", () => {
    const lines = ["nonsense", "", '{"id":"a","command":"no_such"}', '{"command":"stop_event_stream","id":2}'];
    const { stdout, stderr, status } = spawnSync(builtProgram("tarn-headless"), {
      input: lines.join("\n"),
      encoding: "utf8",
    });
    expect(stdout.split("\n")).toEqual([
      '{"id":null,"error":"expected ident at line 1 column 2"}',
      '{"id":"a","error":"Command no_such not found"}',
      '{"id":2,"result":null}',
      "",
    ]);
    expect({ stderr, status }).toEqual({ stderr: "", status: 0 });
  });

  test("answers the calls under way, then exits although a stream runs", async ({ client, server, session }) => {
    await client.call("start_event_stream", session);
    await server.stream.connected();
    const held = server.traffic.override("GET /api/setup/status", { hold: true });
    const probe = client.commands.probe_server(server.profile);
    await held.reached;
    expect(await client.call("list_connection_profiles")).toEqual([]);

    const finished = client.finish();
    held.release();
    expect((await probe).trustState).toBe("trusted");
    await finished;
  });
});
