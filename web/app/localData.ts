import { commandClient } from "../bridge";

/** A failure is met where the start awaits it. Until then it is no unhandled rejection. */
const awaitedLater = <Value>(read: Promise<Value>) => {
  read.catch(() => {});
  return read;
};

/** The local data of the first screen, asked for all at once. */
export const readLocalData = () => ({
  clientSettings: awaitedLater(commandClient.loadClientSettings()),
  profiles: awaitedLater(commandClient.listConnectionProfiles()),
  lastSelectedProfileId: awaitedLater(commandClient.loadLastSelectedProfileId()),
});

export type LocalData = ReturnType<typeof readLocalData>;
