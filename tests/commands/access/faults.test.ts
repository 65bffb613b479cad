import { expect } from "vitest";
import { boundMemory } from "../../support/memory";
import type { Script } from "../../support/peers";
import { within } from "../../support/until";
import { allClosed, forever, notSent, requestLines, test } from "./fixtures";

const brokenBody = "error decoding response body";
const head = "HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n";
const chunkedHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
const largestBody = 256 * 1024 * 1024;
const tooLarge = "error decoding response body: the answer is larger than the client's limit of 256 MB";

/** Sends a body in chunks of a megabyte, for as long as the client reads. */
const endlessBody: Script = (socket) => {
  const chunk = `100000\r\n${"x".repeat(0x100000)}\r\n`;
  const pour = () => {
    while (!socket.destroyed && socket.write(chunk));
  };
  socket.on("drain", pour);
  socket.write(chunkedHead);
  pour();
};

/** Writes `start`, then `filler` for as long as the client reads. */
const endless =
  (start: string, filler: string): Script =>
  (socket) => {
    const more = filler.repeat(0x100000 / filler.length);
    const pour = () => {
      while (!socket.destroyed && socket.write(more));
    };
    socket.on("drain", pour);
    socket.write(start);
    pour();
  };

// A peer that only writes leaves it to the client to close the connection.
test.for<[what: string, transport: "tcp" | "tls", script: Script, failure?: string, patience?: number]>([
  ["resets the connection", "tcp", (socket) => socket.resetAndDestroy()],
  ["speaks no TLS", "tcp", (socket) => socket.write("HTTP/1.1 400 Bad Request\r\n\r\n")],
  ["hangs up without an answer", "tls", (socket) => socket.end()],
  ["speaks no HTTP", "tls", (socket) => socket.write("\0\xff garbage\r\n\r\n")],
  ["never ends its head", "tls", (socket) => socket.write(`HTTP/1.1 200 OK\r\n${"A: b\r\n".repeat(100_000)}`)],
  ["cuts its body short", "tls", (socket) => socket.write(`${head}{"name"`, () => socket.destroy()), brokenBody],
  ["garbles a chunk", "tls", (socket) => socket.write(`${chunkedHead}1\r\n{\r\nnonsense\r\n`), brokenBody],
  [
    "declares a body past the bound",
    "tls",
    (socket) => socket.write(head.replace("1000000", `${largestBody + 1}`)),
    tooLarge,
  ],
  // Reading the whole bound takes a while on a busy machine; a client that kept on reading fills its memory instead.
  ["sends a body without end", "tls", endlessBody, tooLarge, 90],
  // What stands between the chunks is no part of the body, and has a bound of its own.
  ["sends a chunk's line without end", "tls", endless(`${chunkedHead}1;`, "x"), brokenBody],
  ["sends trailers without end", "tls", endless(`${chunkedHead}1\r\n{\r\n0\r\n`, "A: b\r\n"), brokenBody],
])("a server that %s", async ([what, transport, script, failure, patience = 20], { startClient, startPeer }) => {
  const peer = await startPeer(transport, script);
  const { profile } = peer;
  const client = startClient({ timings: { request: forever } });
  // Once the client has started: a client that kept an endless body would otherwise fill the machine's memory. Reading
  // up to the bound takes less than a gigabyte, even under the address sanitizer.
  await client.commands.load_client_settings();
  boundMemory(client.pid, 3 << 29);
  // Each fails as soon as the client has read what it needs; one that waited for more would wait for ever.
  const failed = within(
    patience,
    `the failure from a server that ${what}`,
    client.failure("probe_server", { profile }),
  );
  expect(await failed).toBe(failure ?? notSent(`${profile.baseUrl}/api/health`));
  await allClosed(peer);
  expect(peer.connections).toBe(1);
});

test("a server or a proxy that stays silent runs into the time-out", async ({ startClient, startPeer }) => {
  const [beforeHandshake, afterHandshake] = [await startPeer("tcp"), await startPeer("tls")];
  const cases = [
    { profile: beforeHandshake.profile },
    { profile: afterHandshake.profile },
    { profile: afterHandshake.profile, env: { HTTPS_PROXY: beforeHandshake.address } },
  ];
  for (const { profile, env } of cases) {
    const client = startClient({ timings: { request: 200 }, env });
    expect(await client.failure("probe_server", { profile })).toBe(notSent(`${profile.baseUrl}/api/health`));
  }
  await allClosed(beforeHandshake);
  await allClosed(afterHandshake);
});

test("a body that trickles runs into the request's own time-out", async ({ client, server, session }) => {
  server.traffic.override("GET /api/slow", {
    respond(response) {
      const trickle = setInterval(() => response.write(" "), 5);
      response.on("close", () => clearInterval(trickle));
    },
  });
  const failureWithin = async (timeoutMs: number): Promise<string | undefined> => {
    const request = { method: "GET", path: "/api/slow", timeoutMs };
    const { error } = await client.commands.send_api_request(session.profile, session.accessToken, request);
    // The time-out must be long enough for the head to arrive, however busy the machine is.
    return error?.message === notSent(`${server.baseUrl}/api/slow`) ? failureWithin(timeoutMs * 2) : error?.message;
  };
  expect(await failureWithin(50)).toBe(brokenBody);
  await allClosed(server.listener);
});

test("ten redirects are followed, and the eleventh is not", async ({ client, server, session }) => {
  const redirect = { status: 307, body: "moved", headers: { location: "backups" } };
  for (let count = 0; count < 10; count++) server.traffic.override("GET /api/backups", { ...redirect, once: true });
  await client.call("list_backups", session);

  server.traffic.override("GET /api/backups", redirect);
  expect(await client.failure("list_backups", session)).toBe(
    `error following redirect for url (${server.baseUrl}/api/backups)`,
  );
  expect(server.traffic.requestsTo("GET /api/backups")).toHaveLength(11 + 11);
  await allClosed(server.listener);
});

test("a request whose connection breaks is not sent again", async ({ client, server, session }) => {
  server.traffic.override("DELETE /api/backups/:id", { drop: true, once: true });
  expect(await client.failure("delete_backup", { ...session, backupId: "b" })).toBe(
    notSent(`${server.baseUrl}/api/backups/b`),
  );
  expect(requestLines(server)).toEqual(["GET /api/health", "DELETE /api/backups/b"]);
});

test("a server that cannot be reached fails a request by the request's own address, not by the gate's probe", async ({
  client,
  server,
  session,
}) => {
  server.listener.goAway();
  expect(await client.failure("list_live_players", session)).toBe(notSent(`${server.baseUrl}/api/players`));
  expect(await client.failure("delete_backup", { ...session, backupId: "b" })).toBe(
    notSent(`${server.baseUrl}/api/backups/b`),
  );
  // A server that answers the probe with a failure still says so in its own words.
  server.listener.comeBack();
  server.traffic.override("GET /api/health", { status: 503, body: "starting", once: true });
  expect(await client.failure("list_live_players", session)).toBe("503 starting");
  // And a probe that got as far as a redirect fails by the probe's own address, as every request that does.
  const redirect = { status: 307, body: "moved", headers: { location: "health" }, once: true };
  for (let count = 0; count < 11; count++) server.traffic.override("GET /api/health", redirect);
  expect(await client.failure("list_live_players", session)).toBe(
    `error following redirect for url (${server.baseUrl}/api/health)`,
  );
});

test("an answer that nobody asked for is not taken for that to the next request", async ({ client, startPeer }) => {
  const answer = (status: number, body: string) =>
    `HTTP/1.1 ${status} \r\nContent-Length: ${String(body.length).padStart(5, "0")}\r\n\r\n${body}`;
  // The health answer fills one TLS record exactly, so what follows it arrives with it but is still to be decrypted.
  const health = answer(200, JSON.stringify(Array(7).fill("")).padEnd(16_384 - answer(200, "").length));
  const peer = await startPeer("tls", (socket, request) =>
    socket.write(request.startsWith("GET /api/health") ? health + answer(200, "{}") : answer(409, "refused")),
  );
  const args = { profile: peer.profile, accessToken: "token", backupId: "b" };
  expect(await client.failure("delete_backup", args)).toBe("409 refused");
});

test("a request far larger than the socket's buffer arrives whole", async ({ client, server, session }) => {
  const body = Array.from({ length: 1_000_000 }, (_, index) => index).join();
  server.traffic.override("POST /api/large", { body: {} });
  await client.call("send_api_request", { ...session, request: { method: "POST", path: "/api/large", body } });
  // Compared here, as a difference between such texts would take minutes to print.
  expect(server.traffic.requestsTo("POST /api/large").map((request) => request.body === `"${body}"`)).toEqual([true]);
});
