import type { EventStreamStatus } from "../../bridge";
import { humanizeKey } from "../format";
import { createServerStore } from "../serverState";
import type { Tone } from "../tones";

export const streamStatus = (state: string, detail: string | null = null): EventStreamStatus => ({
  state,
  detail,
  reconnecting: false,
  reconnectAttempt: null,
});

/** The live event stream's last known state. */
export const useEventStreamStatus = createServerStore(() => streamStatus("disconnected"));

export const liveUpdateStateLabel = humanizeKey;

export function liveUpdateStateTone(state: string): Tone {
  if (state === "connected") return "success";
  if (state === "degraded") return "warning";
  return state === "disconnected" ? "danger" : "info";
}
