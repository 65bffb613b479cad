import { describe, expect } from "vitest";
import type { ApiRequestResult } from "../../web/bridge/records.generated";
import type { Headless } from "../support/headless";
import { boundMemory } from "../support/memory";
import { test } from "./fixtures";

const megabyte = 1024 * 1024;

/** `[0,0,…,0]`: the most values for its size. */
const zeros = (bytes: number) => `[${"0,".repeat(bytes / 2 - 1)}0]`;

/**
 * Lets the client map only a few times what it handles. A client that costs far more then fails an allocation and ends
 * at once, where it would otherwise fill the machine's memory.
 */
const boundToTimes = (client: Headless, times: number, bytes: number) => boundMemory(client.pid, times * bytes);

describe("an answer that the client passes on", () => {
  const size = 8 * megabyte;

  test("costs a few times its size through send_api_request", async ({ client, server, session }) => {
    const body = zeros(size);
    server.traffic.override("GET /api/zeros", { body, headers: { "content-type": "application/json" } });
    await client.commands.list_connection_profiles();
    boundToTimes(client, 20, size);

    const request = { method: "GET", path: "/api/zeros", timeoutMs: 120_000 };
    const result = await client.call<ApiRequestResult>("send_api_request", { ...session, request });
    expect(result.ok).toBe(true);
    expect(result.response?.bodyText === body).toBe(true);
    expect((result.response?.json as number[] | undefined)?.length).toBe(size / 2);
  });

  test("costs a few times its size as a live event", async ({ client, server, session }) => {
    await client.call("start_event_stream", session);
    const socket = await server.stream.connected();
    await client.waitForEvent(
      "tarn-server-event-stream-status",
      ({ state }: { state: string }) => state === "connected",
    );
    boundToTimes(client, 20, size);

    // A call that the server holds rejects as soon as the client ends, and so ends the wait for the event with it.
    const held = server.traffic.override("GET /api/held", { hold: true });
    const request = { method: "GET", path: "/api/held", timeoutMs: 600_000 };
    const ending = client.call("send_api_request", { ...session, request });
    await held.reached;
    socket.send(`{"b":${zeros(size)},"a":1}`);
    const event = await Promise.race([client.waitForEvent<{ a: number; b: number[] }>("tarn-server-event"), ending]);
    expect(event).toEqual({ a: 1, b: Array(size / 2).fill(0) });
    held.release();
  });
});
