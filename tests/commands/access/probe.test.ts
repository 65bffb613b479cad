import { expect } from "vitest";
import { allClosed, mismatch, requestLines, test, trustFirst } from "./fixtures";

const health = {
  name: "n",
  version: "v",
  transport: "t",
  serverId: "s",
  certificateFingerprint: "a claim that decides nothing",
  listenAddress: "l",
  configRoot: "c",
};

test("a probe asks for health and setup status on one connection, and passes both on", async ({ client, server }) => {
  server.traffic.override("GET /api/health", { body: { extra: 1, ...health } });
  server.traffic.override("GET /api/setup/status", { body: { readiness: { z: 1, a: null }, authState: "a" } });
  const profile = { ...server.profile, baseUrl: ` HTTPS://owner:secret@LocalHost:${server.listener.port}/ ` };

  expect(await client.callRaw("probe_server", { profile })).toBe(
    JSON.stringify({
      health,
      setupStatus: { authState: "a", message: null, readiness: { a: null, z: 1 } },
      presentedFingerprint: server.fingerprint,
      savedFingerprint: server.fingerprint,
      trustState: "trusted",
    }),
  );
  expect(requestLines(server)).toEqual(["GET /api/health", "GET /api/setup/status"]);
  for (const { headers } of server.traffic.requests)
    expect(headers).toEqual({ host: `localhost:${server.listener.port}`, accept: "*/*" });
  expect(server.listener.connections).toMatchObject([{ servername: "localhost" }]);
  await allClosed(server.listener);
});

test("the verdict compares the pin exactly, while the gate trims it", async ({ client, server, session }) => {
  const { fingerprint } = server;
  const cases = [
    { pin: null, verdict: "untrusted", gate: trustFirst },
    { pin: "", verdict: "untrusted", gate: trustFirst },
    { pin: " \u00a0", verdict: "mismatch", gate: trustFirst },
    { pin: " other\n", verdict: "mismatch", gate: mismatch("other", fingerprint) },
    { pin: fingerprint.slice(0, -1), verdict: "mismatch", gate: mismatch(fingerprint.slice(0, -1), fingerprint) },
    { pin: ` ${fingerprint}\n`, verdict: "mismatch", gate: "passed" },
  ];
  for (const { pin, verdict, gate } of cases) {
    const profile = { ...server.profile, pinnedServerIdentity: pin };
    expect(await client.commands.probe_server(profile)).toMatchObject({ trustState: verdict, savedFingerprint: pin });
    const outcome = client.commands.list_backups(profile, session.accessToken).then(() => "passed", String);
    expect(await outcome).toBe(gate);
  }
});

test("the first failure ends a probe, and a gated command before its request", async ({ client, server, session }) => {
  const cases = [
    { answer: { status: 503, body: '{"code":"busy"}\0' }, failure: '503 {"code":"busy"}\0' },
    { answer: { status: 500, body: "" }, failure: "500 " },
    { answer: { status: 302, body: "nowhere" }, failure: "302 nowhere" },
    { answer: { status: 204 }, failure: "EOF while parsing a value at line 1 column 0" },
    { answer: { body: { name: "n" } }, failure: "missing field `version` at line 1 column 12" },
  ];
  for (const { answer, failure } of cases) {
    server.traffic.override("GET /api/health", answer);
    expect(await client.failure("probe_server", session)).toBe(failure);
    expect(await client.failure("list_backups", session)).toBe(failure);
  }
  expect(server.traffic.requestsTo("*")).toEqual([]);

  const profile = { ...server.profile, baseUrl: `${server.baseUrl}/api` };
  expect(await client.failure("probe_server", { profile })).toBe("The base URL cannot include a path.");
});

test("an answer is read whole, in chunks, and in the character set that it declares", async ({ client, server }) => {
  const name = "Grüße ".repeat(2_000_000);
  const body = Buffer.from(JSON.stringify({ ...health, name }), "latin1");
  server.traffic.override("GET /api/health", {
    respond(response) {
      response.setHeader("content-type", "application/json; charset=iso-8859-1");
      response.write(body.subarray(0, 11));
      response.end(body.subarray(11));
    },
  });
  const probe = await client.commands.probe_server(server.profile);
  expect(probe.health.name === name).toBe(true);
});

test("a request shares the gate's connection, and no call shares another's", async ({ client, server, session }) => {
  await client.call("list_backups", session);
  await client.call("list_backups", session);
  expect(server.traffic.requests).toHaveLength(4);
  expect(server.listener.connections).toHaveLength(2);
  await allClosed(server.listener);
});

test("a token cannot add a header, nor an id lead to another endpoint", async ({ client, server, session }) => {
  const accessToken = `${session.accessToken}\r\nX-Smuggled: 1`;
  expect(await client.failure("list_backups", { ...session, accessToken })).toBe("builder error");
  expect(await client.failure("delete_backup", { ...session, backupId: ".." })).toBe("builder error");
  await client.failure("delete_backup", { ...session, backupId: "../users/7" });
  expect(server.traffic.requestsTo("*").map(({ target }) => target)).toEqual(["/api/backups/..%2Fusers%2F7"]);
});
