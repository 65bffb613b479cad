import { expect, test } from "vitest";
import type { ConnectionProbeResult, ConnectionProfile, LoginResponse } from "../../bridge";
import { streamStatus } from "../session/liveUpdates";
import { type BannerInputs, statusBannerFor } from "./statusBannerFor";

const probe = (trustState: string, authState = "login_available", presentedFingerprint = "ab") =>
  ({ trustState, presentedFingerprint, setupStatus: { authState } }) as ConnectionProbeResult;

const allIsWell: BannerInputs = {
  selectedProfile: {} as ConnectionProfile,
  loginResult: {} as LoginResponse,
  serverProbe: probe("trusted"),
  runtime: { status: "running" },
  eventStreamStatus: streamStatus("connected"),
  liveStatusHealth: { state: "connected" },
};

const heldOff = { status: "stopped", keepAliveEnabled: true, intentionalStopActive: true };
const degraded = streamStatus("degraded");

test.each<[string, Partial<BannerInputs>, string | undefined]>([
  ["all is well", {}, undefined],
  ["no profile", { selectedProfile: null, serverProbe: probe("mismatch") }, undefined],
  ["a mismatch outranks the stream", { serverProbe: probe("mismatch"), eventStreamStatus: degraded }, "replace-trust"],
  ["untrusted", { serverProbe: probe("untrusted") }, "accept-trust"],
  ["untrusted, no identity", { serverProbe: probe("untrusted", "", "") }, "probe-server"],
  [
    "no owner",
    { loginResult: null, serverProbe: probe("trusted", "owner_bootstrap_required") },
    "open-owner-bootstrap",
  ],
  ["signed out", { loginResult: null, eventStreamStatus: degraded }, "open-login"],
  ["signed out, not probed", { loginResult: null, serverProbe: null, eventStreamStatus: degraded }, undefined],
  ["a manual stop outranks the stream", { runtime: heldOff, eventStreamStatus: degraded }, "start-server"],
  ["a manual stop without keep alive", { runtime: { ...heldOff, keepAliveEnabled: false } }, undefined],
  ["disconnected", { eventStreamStatus: streamStatus("disconnected") }, "reconnect-live-updates"],
  ["refused", { eventStreamStatus: streamStatus("disconnected", "See SERVER profiles.") }, "open-profiles"],
  ["live status degraded", { liveStatusHealth: { state: "degraded" } }, "refresh-live-status"],
])("%s", (_, changes, action) => {
  expect(statusBannerFor({ ...allIsWell, ...changes })?.action).toBe(action);
});

test("a reconnecting stream without a detail names its attempt", () => {
  const eventStreamStatus = { ...degraded, reconnecting: true, reconnectAttempt: 3 };
  expect(statusBannerFor({ ...allIsWell, eventStreamStatus })).toMatchObject({
    title: "Live updates reconnecting",
    detail: "TARN is automatically retrying the live event stream (attempt 3).",
  });
});
