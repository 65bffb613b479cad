import { type Commands, commandArguments } from "./commands.generated";
import { isPinMismatchError } from "./failures";
import { invoke, isDesktopShell } from "./host";
import type { ConnectionProfile } from "./records.generated";
import { withinServerScope } from "./serverScope";

type CamelCase<Name extends string> = Name extends `${infer First}_${infer Rest}`
  ? `${First}${Capitalize<CamelCase<Rest>>}`
  : Name;

type Wrappers = { [Command in keyof Commands as CamelCase<Command>]: Commands[Command] };

const camelCase = (name: string) => name.replace(/_(.)/g, (_, letter: string) => letter.toUpperCase());

let onPinMismatch = (_profile: ConnectionProfile) => {};

/** Has `handle` told of every call that met another identity than the one pinned to the profile it was made with. */
export function whenPinMismatched(handle: (profile: ConnectionProfile) => void) {
  onPinMismatch = handle;
}

function wrap(command: string, keys: readonly string[]) {
  const reachesServer = keys.includes("profile") && command !== "save_connection_profile";
  const profileAt = keys.indexOf("profile");
  return (...values: unknown[]) => {
    const answer = invoke(command, Object.fromEntries(keys.map((key, index) => [key, values[index] ?? null])));
    if (!reachesServer) return answer;
    answer.catch((failure) => {
      // The generated table puts a profile at this place.
      if (isPinMismatchError(failure)) onPinMismatch(values[profileAt] as ConnectionProfile);
    });
    return withinServerScope(answer);
  };
}

// Both tables come from the native declarations, which is what makes the cast sound.
const wrappers = Object.fromEntries(
  Object.entries(commandArguments).map(([command, keys]) => [camelCase(command), wrap(command, keys)]),
) as Wrappers;

/**
 * One function per native command. A server's answer that was asked for before the last `resetServerState` never
 * arrives (see `withinServerScope`).
 */
export const commandClient = {
  ...wrappers,

  async listScheduledTasks(profile: ConnectionProfile, accessToken: string) {
    return (await wrappers.listScheduledTasks(profile, accessToken)).tasks;
  },

  async closeClient() {
    if (!isDesktopShell())
      throw new Error("Close this browser tab or stop the dev session to exit TARN in this environment.");
    await wrappers.closeClient();
  },

  async openExternalUrl(url: string) {
    if (isDesktopShell()) await wrappers.openExternalUrl(url);
    else window.open(url, "_blank", "noopener,noreferrer");
  },

  async openLocalPath(path: string) {
    if (!isDesktopShell()) throw new Error("Opening local files and folders is available only in the desktop client.");
    await wrappers.openLocalPath(path);
  },
};
