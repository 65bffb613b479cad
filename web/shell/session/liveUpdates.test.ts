import { expect, test } from "vitest";
import type { EventStreamStatus } from "../../bridge";
import { followOutages, streamStatus } from "./liveUpdates";

const connecting = streamStatus("connecting");
const connected = streamStatus("connected");
const lost: EventStreamStatus = { state: "degraded", detail: null, reconnecting: true, reconnectAttempt: 1 };
const retrying: EventStreamStatus = {
  ...connecting,
  detail: "Reconnecting the live event stream.",
  reconnecting: true,
};

test.each([
  ["a sign-in's first connection", [connecting, connected], 0],
  ["a connection lost and found again", [connecting, connected, lost, retrying, lost, retrying, connected], 1],
  ["a start that failed, then a reconnect", [connecting, streamStatus("disconnected", "No route."), connected], 1],
  ["a sign-out and a new sign-in", [connected, streamStatus("disconnected"), connecting, connected], 0],
  ["two outages", [connected, lost, connected, lost, connected], 2],
])("%s", (_, statuses, returns) => {
  const outages = statuses.reduce(followOutages, { returns: 0, inOutage: false });
  expect(outages.returns).toBe(returns);
});
