import { describe, expect } from "vitest";
import type { StandIn } from "../../../tools/stand-in-server";
import { commandArguments } from "../../../web/bridge/commands.generated";
import type { Headless } from "../../support/headless";
import { test as base } from "../fixtures";
import { LoginResponse } from "./accounts-answers";
import { type Exchange, exchanges } from "./exchanges";
import { deliveredAnswer, type Member, membersOf, sentAnswer } from "./shape";

type Args = Record<string, unknown>;
/** How a call ended: with the very text of its result, or with its failure. */
type Outcome = { result: string } | { failure: unknown };

/** Calls commands against a server that answers whatever it is told to. */
class Script {
  constructor(
    private readonly client: Headless,
    private readonly server: StandIn,
  ) {}

  /** The requests of the last call, written as in the table. */
  get requests(): string[] {
    return this.server.traffic.requests.map(({ method, target, body }) => `${method} ${target} ${body}`.trimEnd());
  }

  async call({ command, args }: Pick<Exchange, "command" | "args">, body: unknown, status = 200): Promise<Outcome> {
    const { traffic, profile } = this.server;
    // Restoring and signing out send nothing without a saved token, and each replaces or removes it.
    if (command === "restore_owner_session" || command === "logout_owner") await this.saveToken();
    traffic.requests.length = 0;
    const answer = traffic.override("*", { status, body });
    return this.client
      .callRaw(command, { profile, accessToken: "access", ...args })
      .then(
        (result) => ({ result }),
        (failure) => ({ failure }),
      )
      .finally(answer.release);
  }

  private async saveToken() {
    const session = Object.assign({}, sentAnswer(LoginResponse), { refreshToken: "saved" });
    await this.call({ command: "login_owner", args: { username: "", password: "" } }, session);
  }
}

const test = base.extend<{ script: Script }>({ script: ({ client, server }, use) => use(new Script(client, server)) });

const health = "GET /api/health";
const gated = exchanges.filter(({ command }) => command !== "get_setup_status");
const withArgs = (exchange: Exchange, args: Args) => ({ ...exchange, args: { ...exchange.args, ...args } });

function expectedResult({ answer, unwraps }: Exchange, without?: Member): Outcome {
  const delivered = answer ? deliveredAnswer(answer, without) : null;
  return { result: JSON.stringify(unwraps ? (delivered as Args)[unwraps] : delivered) };
}

test("the table holds every server command but those of the probes, the stream and the generic request", () => {
  const testedElsewhere = `close_client open_local_path open_external_url read_local_text_file write_local_text_file
    list_connection_profiles save_connection_profile delete_connection_profile load_last_selected_profile_id
    save_last_selected_profile_id load_client_settings save_client_settings
    probe_server probe_websocket start_event_stream stop_event_stream send_api_request`.split(/\s+/);
  const known = [...exchanges.map(({ command }) => command), ...testedElsewhere];
  expect(Object.keys(commandArguments).sort()).toEqual(known.sort());
  expect(known).toHaveLength(77);
});

test.for(exchanges)("$command sends its request and delivers the answer", async (exchange, { script, server }) => {
  const outcome = await script.call(exchange, sentAnswer(exchange.answer ?? "json"));

  expect(script.requests).toEqual([...(gated.includes(exchange) ? [health] : []), exchange.request]);
  const { headers, body } = server.traffic.requests.at(-1) ?? expect.unreachable();
  expect(headers.authorization).toBe(exchange.anonymous ? undefined : "Bearer access");
  expect(headers["content-type"]).toBe(body ? "application/json" : undefined);
  expect(outcome).toEqual(expectedResult(exchange));
});

const onePerRecord = [...new Map(exchanges.map((exchange) => [exchange.answer, exchange])).values()].filter(
  ({ answer }) => typeof answer === "object",
);

test.for(onePerRecord)("$command insists on required members and fills in the others", async (exchange, { script }) => {
  const shape = exchange.answer ?? expect.unreachable();
  for (const member of membersOf(shape)) {
    const refusal = { failure: expect.stringContaining(`missing field \`${member.key}\` at line 1 column `) };
    expect(await script.call(exchange, sentAnswer(shape, member)), `without ${member.path}`).toEqual(
      member.whenAbsent === undefined ? refusal : expectedResult(exchange, member),
    );
  }
});

test("an answer in the array form names the first member that it leaves out and cannot", async ({ script }) => {
  const roster = exchanges.find(({ command }) => command === "list_live_players") ?? expect.unreachable();
  const expected = "expected struct PlayerRosterListResponse with 4 elements at line 1 column";
  for (const [body, failure] of [
    ["[]", `invalid length 1, ${expected} 2`],
    ['[[],"live"]', `invalid length 2, ${expected} 11`],
  ]) {
    expect(await script.call(roster, body)).toEqual({ failure });
  }
  expect(await script.call(roster, '[null,"live",null,"now"]')).toEqual({
    result: '{"items":[],"liveDataStatus":"live","liveDataSummary":null,"refreshedAt":"now"}',
  });
});

describe("every command", () => {
  const prefixOf = ({ command }: Exchange) =>
    command === "restore_owner_session" ? "Saved session refresh failed. " : "";

  test("passes a refusal on with its status and body", async ({ script }) => {
    const body = '{ "code": "busy", "message": "not now" }';
    for (const exchange of exchanges) {
      const failure = `${prefixOf(exchange)}409 ${body}`;
      expect(await script.call(exchange, body, 409), exchange.command).toEqual({ failure });
    }
  });

  test("fails on an empty success, except the deletion of a scheduled task", async ({ script }) => {
    for (const exchange of exchanges) {
      const failure = `${prefixOf(exchange)}EOF while parsing a value at line 1 column 0`;
      expect(await script.call(exchange, "", 204), exchange.command).toEqual(
        exchange.command === "delete_scheduled_task" ? { result: "null" } : { failure },
      );
    }
  });

  test("sends nothing to a server that the profile does not trust", async ({ script, server }) => {
    const untrusted = "Trust the server first so authenticated and setup actions use the accepted profile identity.";
    const other = "ab".repeat(32);
    const mismatch = `Pinned server identity mismatch. Saved identity ${other}, presented identity ${server.fingerprint}. Replace trust from Server Profiles before continuing.`;
    for (const exchange of gated) {
      for (const [pinnedServerIdentity, failure] of [
        [null, untrusted],
        [other, mismatch],
      ]) {
        const call = withArgs(exchange, { profile: { ...server.profile, pinnedServerIdentity } });
        expect(await script.call(call, {}), exchange.command).toEqual({ failure });
        expect(script.requests, exchange.command).toEqual([]);
      }
    }
  });

  test("keeps back an access token that would break its header line", async ({ script }) => {
    for (const exchange of exchanges.filter(({ anonymous }) => !anonymous)) {
      const outcome = await script.call(withArgs(exchange, { accessToken: "a\r\nX-Smuggled: 1" }), {});
      expect(outcome, exchange.command).toEqual({ failure: expect.stringMatching(/^builder error/) });
      expect(script.requests, exchange.command).toEqual([health]);
    }
  });

  test("keeps an id within its own segment of the path", async ({ script }) => {
    for (const exchange of exchanges.filter(({ request }) => request.includes("/id-1"))) {
      const [key = ""] = Object.entries(exchange.args ?? {}).find(([, value]) => value === "id-1") ?? [];
      await script.call(withArgs(exchange, { [key]: "../users/7?a#b %2F\\é" }), {});
      const encoded = "..%2Fusers%2F7%3Fa%23b%20%252F%5C%C3%A9";
      expect(script.requests).toEqual([health, exchange.request.replace("id-1", encoded)]);

      for (const id of ["", ".", ".."]) {
        const outcome = await script.call(withArgs(exchange, { [key]: id }), {});
        expect(outcome, `${exchange.command} with "${id}"`).toEqual({ failure: "builder error" });
        expect(script.requests.filter((request) => request !== health)).toEqual([]);
      }
    }
  });
});

test("optional arguments are left out when absent or blank, and encoded otherwise", async ({ script }) => {
  const cases: [command: string, args: Args, request: string][] = [
    ["stop_managed_runtime", {}, "POST /api/server/runtime/stop {}"],
    ["stop_managed_runtime", { request: null }, "POST /api/server/runtime/stop {}"],
    [
      "stop_managed_runtime",
      { request: { force: true, message: null } },
      'POST /api/server/runtime/stop {"force":true}',
    ],
    ["delete_role", { roleId: "r1" }, "DELETE /api/roles/r1"],
    ["delete_role", { roleId: "r1", replacementRoleId: " \t" }, "DELETE /api/roles/r1"],
    ["delete_role", { roleId: "r1", replacementRoleId: "a&b=c" }, "DELETE /api/roles/r1?replacementRoleId=a%26b%3Dc"],
    ["read_managed_log", { logId: "l1", cursor: null }, "GET /api/logs/l1"],
    ["read_managed_log", { logId: "l1", cursor: "1+2#3" }, "GET /api/logs/l1?cursor=1%2B2%233"],
    ["list_player_history", { cursor: "" }, "GET /api/players/history"],
    ["list_player_history", { cursor: "eyJ/+==" }, "GET /api/players/history?cursor=eyJ%2F%2B%3D%3D"],
    ["list_audit_events", {}, "GET /api/audit"],
    ["list_audit_events", { cursor: "\u3000", playerId: "p1" }, "GET /api/audit?playerId=p1"],
    ["list_audit_events", { cursor: " a b&c=d+e/f~*é" }, "GET /api/audit?cursor=+a+b%26c%3Dd%2Be%2Ff%7E*%C3%A9"],
  ];
  for (const [command, args, request] of cases) {
    await script.call({ command, args }, {});
    expect(script.requests).toEqual([health, request]);
  }
});
