import type { Pace } from "./core/clock";
import { StandIn } from "./stand-in";

export type { Role, User } from "./accounts/directory";
export { allPermissions, allPermissionsExcept, type Permission } from "./accounts/permissions";
export { makeCertificate } from "./core/certificate";
export { ApiError, type RouteName } from "./core/router";
export type { Behaviour, Override, RecordedRequest } from "./core/traffic";
export type { StandIn };

export interface StandInOptions {
  /** "fresh": no owner, nothing installed. "ready", the default: an owner and an installed, stopped game server. */
  world?: "fresh" | "ready";
  /** Any free port by default. */
  port?: number;
  /** By default slow work runs through without waiting. */
  pace?: Pace;
}

export async function startStandIn({ world = "ready", port = 0, pace = 0 }: StandInOptions = {}): Promise<StandIn> {
  const server = new StandIn(port, pace);
  if (world === "ready") server.directory.addUser({ username: "owner" });
  await server.listener.listen();
  return server;
}
export { addDemoEvents } from "./events/demo";
