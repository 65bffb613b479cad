import { expect } from "vitest";
import { tunnelTo } from "../../support/peers";
import { allClosed, notSent, test } from "./fixtures";

test("requests go through a tunnel, and only the proxy sees its credentials", async ({
  startClient,
  server,
  session,
  startPeer,
}) => {
  const proxy = await startPeer("tcp", tunnelTo(server.listener.port));
  const client = startClient({ env: { HTTPS_PROXY: `http://ann:p%40ss@${proxy.address}` } });

  // Only the proxy could know this name.
  await client.call("list_backups", { ...session, profile: { ...server.profile, baseUrl: "https://tarn.invalid" } });

  expect(proxy.openings).toEqual([
    `CONNECT tarn.invalid:443 HTTP/1.1\r\nHost: tarn.invalid:443\r\nProxy-Authorization: Basic ${btoa("ann:p@ss")}\r\n\r\n`,
  ]);
  expect(server.traffic.requests.map(({ headers }) => headers["proxy-authorization"])).toEqual([undefined, undefined]);
  await allClosed(proxy);
});

test("the variables decide whether the proxy is used", async ({ startClient, server, startPeer }) => {
  const proxy = await startPeer("tcp", tunnelTo(server.listener.port));
  const { address } = proxy;
  const cases: [env: Record<string, string>, tunnels: number][] = [
    [{ https_proxy: address, HTTPS_PROXY: "" }, 1],
    [{ ALL_PROXY: address }, 1],
    [{ all_proxy: address, NO_PROXY: "example.com" }, 1],
    [{ https_proxy: address, ALL_PROXY: "socks5://unusable" }, 1],
    [{ HTTP_PROXY: address }, 0],
    [{ HTTPS_PROXY: address, NO_PROXY: "127.0.0.0/8" }, 0],
    [{ HTTPS_PROXY: address, no_proxy: "*" }, 0],
  ];
  for (const [env, tunnels] of cases) {
    const before = proxy.connections;
    await startClient({ env }).commands.probe_server(server.profile);
    expect(proxy.connections - before, JSON.stringify(env)).toBe(tunnels);
  }
});

test("a proxy that refuses or cannot be used is not bypassed", async ({ startClient, server, session, startPeer }) => {
  const proxy = await startPeer("tcp", (socket) => socket.write("HTTP/1.1 407 Who?\r\nContent-Length: 9\r\n\r\n"));
  for (const HTTPS_PROXY of [proxy.address, `socks5://${proxy.address}`]) {
    const client = startClient({ env: { HTTPS_PROXY } });
    expect(await client.failure("probe_server", session)).toBe(notSent(`${server.baseUrl}/api/health`));
  }
  await allClosed(proxy);
  expect(server.listener.connections).toEqual([]);
});

test("the WebSocket connects directly", async ({ startClient, server, session, startPeer }) => {
  const proxy = await startPeer("tcp", tunnelTo(server.listener.port));
  server.stream.greeting = "hello";
  await startClient({ env: { HTTPS_PROXY: proxy.address } }).call("probe_websocket", session);
  expect({ tunnels: proxy.connections, connections: server.listener.connections.length }).toEqual({
    tunnels: 2,
    connections: 3,
  });
});
