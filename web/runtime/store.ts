import type { RuntimeSnapshot, ServerSnapshotResponse, ServerStatusResponse } from "../bridge";
import { createServerStore, registerUnsavedForm } from "../shell";

/** What only a live event tells about the runtime. A snapshot never carries it. */
export interface KeepAliveState {
  keepAliveEnabled: boolean;
  intentionalStopActive: boolean;
  intentionalStopBy: string | null;
  autoRestartSummary: string | null;
}

export type Runtime = RuntimeSnapshot & Partial<KeepAliveState>;

export interface ServerSnapshot extends ServerSnapshotResponse {
  runtime: Runtime;
}

/** How the last read of the live status went. */
export type LiveStatusHealth = { state: "idle" | "connected" } | { state: "degraded"; detail: string };

export interface RuntimeStopDialogTarget {
  profileLabel: string;
  serverName: string | null;
}

interface RuntimeState {
  serverSnapshot: ServerSnapshot | null;
  liveStatus: ServerStatusResponse | null;
  liveStatusHealth: LiveStatusHealth;
  /** One text for the boxes of the dashboard and the console. */
  announcement: string;
  shutdownCountdown: string;
  shutdownMessage: string;
  stopDialogTarget: RuntimeStopDialogTarget | null;
}

export const idle: LiveStatusHealth = { state: "idle" };

export const useRuntimeStore = createServerStore<RuntimeState>(() => ({
  serverSnapshot: null,
  liveStatus: null,
  liveStatusHealth: idle,
  announcement: "",
  shutdownCountdown: "60",
  shutdownMessage: "Server maintenance shutdown in progress.",
  stopDialogTarget: null,
}));

/**
 * An announcement typed and not sent outlives a lost session, as a form's edits do. The guided shutdown's texts are
 * not unsaved work: they keep their values after the shutdown is sent.
 */
registerUnsavedForm({
  isUnsaved: () => useRuntimeStore.getState().announcement !== "",
  hold() {
    const { announcement } = useRuntimeStore.getState();
    return { name: "the announcement", restore: () => useRuntimeStore.setState({ announcement }) };
  },
});

export const useServerSnapshot = () => useRuntimeStore((state) => state.serverSnapshot);
export const useRuntime = () => useRuntimeStore((state) => state.serverSnapshot?.runtime ?? null);
export const useRuntimeStatus = () => useRuntimeStore((state) => state.serverSnapshot?.runtime.status);

export const holdLiveStatus = (liveStatus: ServerStatusResponse) =>
  useRuntimeStore.setState({ liveStatus, liveStatusHealth: { state: "connected" } });

export const degradeLiveStatus = (detail: string) =>
  useRuntimeStore.setState({ liveStatusHealth: { state: "degraded", detail } });
