/** One app event, as the native side sends it. */
export interface AppEvent {
  event: string;
  payload: unknown;
}

/** The object that the native side puts into the page before any of the page's own script runs. */
export interface HostBridge {
  /** Resolves with the command's result, or rejects with its failure text as a plain string. */
  invoke(command: string, args: object): Promise<unknown>;
  /** Set by the page. The native side hands it the events that the page listens to, in order, a burst at a time. */
  onEvents?: (events: AppEvent[]) => void;
}

declare global {
  var __TARN_BRIDGE__: HostBridge | undefined;
}

/** False when the page is opened in an ordinary browser, as it can be during development. */
export const isDesktopShell = () => globalThis.__TARN_BRIDGE__ !== undefined;

/** Calls a command or a framework operation. The caller vouches for the type of the result. */
export function invoke<Result>(command: string, args: object = {}): Promise<Result> {
  const bridge = globalThis.__TARN_BRIDGE__;
  if (!bridge) return Promise.reject(new Error("TARN's commands are available only in the desktop client."));
  return bridge.invoke(command, args) as Promise<Result>;
}

const listeners = new Set<{ event: string; handle: (payload: unknown) => void }>();

function deliver(events: AppEvent[]) {
  for (const { event, payload } of events) {
    for (const listener of listeners) {
      if (listener.event !== event) continue;
      // One event that a handler cannot digest must not cost the rest of its burst.
      try {
        listener.handle(payload);
      } catch (failure) {
        reportError(failure);
      }
    }
  }
}

/** Subscribes to an app event, and returns the function that ends the subscription. */
export function listen(event: string, handle: (payload: unknown) => void): () => void {
  const bridge = globalThis.__TARN_BRIDGE__;
  if (!bridge) return () => {};

  const listener = { event, handle };
  listeners.add(listener);
  bridge.onEvents = deliver;
  const subscription = invoke<number>("plugin:event|listen", { event });

  return () => {
    listeners.delete(listener);
    void subscription.then((eventId) => invoke("plugin:event|unlisten", { event, eventId }));
  };
}
