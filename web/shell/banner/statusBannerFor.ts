import type { ConnectionProbeResult, ConnectionProfile, EventStreamStatus, LoginResponse } from "../../bridge";

export const bannerActionLabels = {
  "probe-server": "Probe server",
  "accept-trust": "Accept trust",
  "replace-trust": "Replace trust",
  "open-profiles": "Open Server Profiles",
  "open-login": "Open sign-in",
  "open-owner-bootstrap": "Open owner setup",
  "start-server": "Start server",
  "reconnect-live-updates": "Reconnect live updates",
  "refresh-live-status": "Refresh live status",
};

export type BannerAction = keyof typeof bannerActionLabels;

export interface StatusBanner {
  tone: "danger" | "warning" | "info";
  title: string;
  detail: string;
  action: BannerAction;
}

/** The keep-alive members are known only after a live event has brought them. */
interface RuntimeState {
  status: string;
  keepAliveEnabled?: boolean;
  intentionalStopActive?: boolean;
  intentionalStopBy?: string | null;
}

export interface BannerInputs {
  selectedProfile: ConnectionProfile | null;
  loginResult: LoginResponse | null;
  serverProbe: ConnectionProbeResult | null;
  runtime: RuntimeState | null;
  eventStreamStatus: EventStreamStatus;
  liveStatusHealth: { state: string; detail?: string };
}

function trustBanner({ trustState, presentedFingerprint }: ConnectionProbeResult): StatusBanner | null {
  if (trustState === "mismatch") {
    return {
      tone: "danger",
      title: "Server identity mismatch",
      detail:
        "The server presented a different identity than the one pinned to this profile. Replace trust only after you verify the server was intentionally rebuilt or rotated.",
      action: "replace-trust",
    };
  }
  if (trustState !== "untrusted") return null;
  return {
    tone: "info",
    title: "Trust required before connecting",
    detail:
      "This profile has not pinned the server identity yet. Probe or accept the presented identity before operator setup, sign-in, or live updates can continue.",
    action: presentedFingerprint ? "accept-trust" : "probe-server",
  };
}

function signInBanner({ setupStatus: { authState } }: ConnectionProbeResult): StatusBanner | null {
  if (authState === "owner_bootstrap_required") {
    return {
      tone: "info",
      title: "Owner bootstrap required",
      detail:
        "This server still needs the first owner account to be created. Open the owner setup workflow and enter the startup bootstrap token from the server console.",
      action: "open-owner-bootstrap",
    };
  }
  if (authState !== "login_available") return null;
  return {
    tone: "info",
    title: "Sign-in required",
    detail: "This profile is trusted, but you are not signed in. Sign in or restore a saved session for this profile.",
    action: "open-login",
  };
}

function manualStopBanner(runtime: RuntimeState | null): StatusBanner | null {
  if (!runtime?.keepAliveEnabled || !runtime.intentionalStopActive || runtime.status !== "stopped") return null;
  return {
    tone: "warning",
    title: "Manual stop is holding keep alive off",
    detail: runtime.intentionalStopBy
      ? `Keep alive is enabled, but ${runtime.intentionalStopBy} manually stopped this server. Start it again when you want automatic recovery to resume.`
      : "Keep alive is enabled, but a manual stop is still suppressing automatic restart. Start the server again when you want automatic recovery to resume.",
    action: "start-server",
  };
}

function streamBanner({ state, detail, reconnecting, reconnectAttempt }: EventStreamStatus): StatusBanner | null {
  if (state === "degraded") {
    const attempt = reconnectAttempt ? ` (attempt ${reconnectAttempt})` : "";
    const fallback = reconnecting
      ? `TARN is automatically retrying the live event stream${attempt}.`
      : "Live updates are not fully healthy right now.";
    return {
      tone: "warning",
      title: reconnecting ? "Live updates reconnecting" : "Live updates degraded",
      detail: detail ?? fallback,
      action: "reconnect-live-updates",
    };
  }
  if (state !== "disconnected") return null;
  return {
    tone: "warning",
    title: "Live updates disconnected",
    detail:
      detail ??
      "The live event stream is disconnected. Reconnect it or return to Server Profiles if the operator session needs recovery.",
    action: detail?.toLowerCase().includes("server profiles") ? "open-profiles" : "reconnect-live-updates",
  };
}

function liveStatusBanner({ state, detail }: BannerInputs["liveStatusHealth"]): StatusBanner | null {
  if (state !== "degraded") return null;
  return {
    tone: "warning",
    title: "Live server status degraded",
    detail:
      detail ??
      "TARN could not refresh live server status and is showing the last successful update while retries continue.",
    action: "refresh-live-status",
  };
}

/** The first thing that stands in the way of normal work with the selected server, if any. */
export function statusBannerFor(inputs: BannerInputs): StatusBanner | null {
  const { selectedProfile, loginResult, serverProbe, runtime, eventStreamStatus, liveStatusHealth } = inputs;
  if (!selectedProfile) return null;
  const trust = serverProbe && trustBanner(serverProbe);
  if (trust) return trust;
  if (!loginResult) return serverProbe && signInBanner(serverProbe);
  return manualStopBanner(runtime) ?? streamBanner(eventStreamStatus) ?? liveStatusBanner(liveStatusHealth);
}
