import { expect, test } from "vitest";
import type { EventStreamStatus } from "../../bridge";
import { followOutages, noOutage, type Outages, shownStreamStatus, streamStatus } from "./liveUpdates";

const connecting = streamStatus("connecting");
const connected = streamStatus("connected");
const lost: EventStreamStatus = { state: "degraded", detail: null, reconnecting: true, reconnectAttempt: 1 };
const retrying: EventStreamStatus = {
  ...connecting,
  detail: "Reconnecting the live event stream.",
  reconnecting: true,
  reconnectAttempt: 1,
};
const unreadable: EventStreamStatus = {
  ...lost,
  detail: "The live event stream received invalid JSON.",
  reconnecting: false,
};
const failedStart = streamStatus("disconnected", "No route.");
const refused = streamStatus(
  "disconnected",
  "The saved owner session is no longer valid for live updates. Recover from Server Profiles to reconnect.",
);

/** Each status comes a second after the one before it. */
const follow = (statuses: EventStreamStatus[]) =>
  statuses.reduce<Outages>((held, status, index) => followOutages(held, status, (index + 1) * 1000), noOutage);

test.each([
  ["a sign-in's first connection", [connecting, connected], 0, null],
  ["a connection lost and found again", [connecting, connected, lost, retrying, lost, retrying, connected], 1, null],
  ["a start that failed, then a reconnect", [connecting, failedStart, connected], 1, null],
  ["a sign-out and a new sign-in", [connected, streamStatus("disconnected"), connecting, connected], 0, null],
  ["two outages", [connected, lost, connected, lost, connected], 2, null],
  ["a message that could not be read", [connecting, connected, unreadable, connected], 0, null],
  ["an outage under way", [connected, lost, retrying, lost, retrying], 0, 2000],
  ["a refused session renewed", [connected, lost, refused, connecting, connected], 1, null],
])("%s", (_, statuses, returns, since) => {
  expect(follow(statuses)).toMatchObject({ returns, since });
});

test("an attempt after a failure shows the failure until it ends", () => {
  const shown = (statuses: EventStreamStatus[]) => shownStreamStatus(statuses.at(-1) ?? connecting, follow(statuses));
  expect(shown([connected, lost, retrying])).toBe(lost);
  expect(shown([connected, lost, retrying, { ...lost, reconnectAttempt: 2 }, retrying])).toMatchObject({
    state: "degraded",
    reconnectAttempt: 2,
  });
  expect(shown([connecting, failedStart, connecting])).toBe(failedStart);
  expect(shown([connected, lost, retrying, connected])).toBe(connected);
  expect(shown([connected, streamStatus("disconnected"), connecting])).toBe(connecting);
  expect(shown([connected, unreadable, connecting])).toBe(connecting);
  // The attempt under a renewed session does not go on saying that the session was refused.
  expect(shown([connected, lost, refused, connecting])).toBe(lost);
  expect(shown([connected, refused, connecting])).toBe(connecting);
  expect(shown([connected, lost, refused])).toBe(refused);
});
