import { describe, expect } from "vitest";
import type { Behaviour } from "../../tools/stand-in-server";
import type { ApiRequestError, ApiRequestPayload, ApiRequestResult } from "../../web/bridge/records.generated";
import { test as base } from "./fixtures";

type Send = (request?: Partial<ApiRequestPayload>, session?: object) => Promise<ApiRequestResult>;

const test = base.extend<{ send: Send }>({
  send: ({ client, session }, use) =>
    use((request, otherSession) =>
      client.call("send_api_request", {
        ...session,
        ...otherSession,
        request: { method: "GET", path: "/api/events", ...request },
      }),
    ),
});

const noParticulars = {
  status: null,
  code: null,
  details: null,
  presentedFingerprint: null,
  expectedFingerprint: null,
};

function failed(kind: string, message: string, particulars: Partial<ApiRequestError> = {}): ApiRequestResult {
  return { ok: false, response: null, error: { kind, message, ...noParticulars, ...particulars } };
}

describe("the request", () => {
  test("has its method and path tidied, but nothing encoded", async ({ send, server }) => {
    const cases: [Partial<ApiRequestPayload>, string][] = [
      [{ method: " patch\n", path: " api/events/a%2Fb?key=x:y&z " }, "PATCH /api/events/a%2Fb?key=x:y&z"],
      [{ method: "purge", path: "" }, "PURGE /"],
      [{ method: "poſt" }, "POST /api/events"],
    ];
    server.traffic.override("*", { body: {} });
    for (const [request, line] of cases) {
      await send(request);
      const { method, target } = server.traffic.requests.at(-1) ?? {};
      expect(`${method} ${target}`).toBe(line);
    }
  });

  test("has a content type only with a body, and adds the given headers to its own", async ({ send, server }) => {
    const arrived: string[][] = [];
    server.traffic.override("*", {
      respond(response, { body }) {
        const { authorization = [], "content-type": contentType = [] } = response.req.headersDistinct;
        arrived.push([body, ...contentType, ...authorization]);
        response.end();
      },
    });
    for (const request of [
      { body: null },
      { body: { b: [{ z: 1, y: 2 }], a: "" } },
      { body: false, headers: { "content-TYPE": "text/x-script", authorization: "Basic x" } },
    ]) {
      await send({ method: "POST", ...request }, { accessToken: "t" });
    }
    expect(arrived).toEqual([
      ["", "Bearer t"],
      ['{"a":"","b":[{"y":2,"z":1}]}', "application/json", "Bearer t"],
      ["false", "text/x-script", "Bearer t", "Basic x"],
    ]);
  });

  test("is rejected for a method that is none, once the gate has passed", async ({ send, server }) => {
    for (const method of [" ", "GET /x HTTP/1.1\r\n", "GÄT"]) {
      await expect(send({ method })).rejects.toBe("Unsupported request method: invalid HTTP method");
    }
    expect(server.traffic.requestsTo("*")).toEqual([]);
    const unpinned = { profile: { ...server.profile, pinnedServerIdentity: null } };
    expect((await send({ method: "" }, unpinned)).error?.kind).toBe("trustRequired");
  });
});

describe("the result", () => {
  test("is ok for any 2xx, with the body as text and, where it parses, as JSON", async ({ send, server }) => {
    for (const [status, bodyText, json] of [
      [200, ' [1.50, {"b":1}] ', [1.5, { b: 1 }]],
      [201, "{} {}", null],
      [204, "", null],
    ] as const) {
      server.traffic.override("*", { status, body: bodyText });
      expect(await send()).toEqual({ ok: true, response: { status, bodyText, json }, error: null });
    }
  });

  test("is internal for any other status, with what the body says of it", async ({ send, server }) => {
    const invalid = { code: "event_invalid", message: "No name.", details: { field: "name" } };
    const cases: [status: number, body: object | string, message: string, Partial<ApiRequestError>?][] = [
      [422, invalid, "No name.", { code: invalid.code, details: invalid.details }],
      [409, { code: 7, message: "" }, ""],
      [404, { code: "gone" }, '404 {"code":"gone"}', { code: "gone" }],
      [500, "plain text", "500 plain text"],
    ];
    for (const [status, body, message, particulars] of cases) {
      server.traffic.override("*", { status, body });
      const [bodyText, json] = typeof body === "string" ? [body, null] : [JSON.stringify(body), body];
      expect(await send()).toEqual({
        ...failed("internal", message, { status, ...particulars }),
        response: { status, bodyText, json },
      });
    }
  });

  test("is trustRequired or trustMismatch when the gate refuses, and nothing is sent", async ({ send, server }) => {
    const pinned = (pinnedServerIdentity: string) => ({ profile: { ...server.profile, pinnedServerIdentity } });
    expect(await send({}, pinned(" "))).toEqual(
      failed("trustRequired", expect.stringMatching(/^Trust the server first/)),
    );
    expect(await send({}, pinned(" abc "))).toEqual(
      failed("trustMismatch", expect.stringMatching(/^Pinned server identity mismatch/), {
        expectedFingerprint: "abc",
        presentedFingerprint: server.fingerprint,
      }),
    );
    expect(server.traffic.requests).toEqual([]);

    server.traffic.override("GET /api/health", { status: 503, body: "starting" });
    expect(await send()).toEqual(failed("trustRequired", "503 starting"));
    expect(server.traffic.requestsTo("*")).toEqual([]);
  });

  test("is network when no whole answer arrives", async ({ send, server }) => {
    const noAnswer = `error sending request for url (${server.baseUrl}/api/events)`;
    const cutShort: Behaviour["respond"] = (response) => {
      response.writeHead(200, { "content-length": 100 }).write("{", () => response.destroy());
    };
    const cases: [Behaviour, Partial<ApiRequestPayload>, string][] = [
      [{ drop: true }, {}, noAnswer],
      [{ respond: cutShort }, {}, "error decoding response body"],
      [{ body: {}, hold: true }, { timeoutMs: 20 }, noAnswer],
    ];
    for (const [behaviour, request, message] of cases) {
      server.traffic.override("*", behaviour);
      expect(await send(request)).toEqual(failed("network", message));
    }
  });

  test("is network for a header with a control character, which is never sent", async ({ send, server }) => {
    const refused = failed("network", expect.stringMatching(/^builder error/));
    expect(await send({ headers: { "x-note": "a\r\nX-Smuggled: 1" } })).toEqual(refused);
    expect(await send({ headers: { "x\n": "a" } })).toEqual(refused);
    expect(await send({}, { accessToken: "a\0" })).toEqual(refused);
    expect(server.traffic.requestsTo("*")).toEqual([]);
  });
});
