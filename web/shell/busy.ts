import { createServerStore } from "./serverState";

// A reset abandons the actions that wait for the server, so their keys must go with it.
const useBusyKeys = createServerStore<{ running: { busyKey: string }[] }>(() => ({ running: [] }));

const holdsAny = (running: { busyKey: string }[], busyKeys: string[]) =>
  running.some(({ busyKey }) => busyKeys.includes(busyKey));

/** True while an action with one of these keys runs. */
export const useBusy = (...busyKeys: string[]) => useBusyKeys(({ running }) => holdsAny(running, busyKeys));

export const isBusy = (...busyKeys: string[]) => holdsAny(useBusyKeys.getState().running, busyKeys);

export const useAnyBusy = () => useBusyKeys(({ running }) => running.length > 0);

/** Holds the key until `work` ends, whichever other actions start and end meanwhile. */
export async function whileBusy<Result>(busyKey: string, work: () => Promise<Result>): Promise<Result> {
  const action = { busyKey };
  useBusyKeys.setState(({ running }) => ({ running: [...running, action] }));
  try {
    return await work();
  } finally {
    useBusyKeys.setState(({ running }) => ({ running: running.filter((other) => other !== action) }));
  }
}
