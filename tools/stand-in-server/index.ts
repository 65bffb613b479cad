import type { Pace } from "./core/clock";
import { StandIn } from "./stand-in";
import { arrangeDemo } from "./worlds/demo";
import { arrangeReady } from "./worlds/ready";

export type { Role, User } from "./accounts/directory";
export { allPermissions, allPermissionsExcept, type Permission } from "./accounts/permissions";
export { makeCertificate } from "./core/certificate";
export { ApiError, type RouteName } from "./core/router";
export type { Behaviour, Override, RecordedRequest } from "./core/traffic";
export { adoptableRoot } from "./game/installation";
export type { Player } from "./players";
export type { StandIn };

export const worlds = {
  /** No owner and nothing installed. */
  fresh: () => {},
  /** An owner and an installed game server that is stopped. */
  ready: arrangeReady,
  /** As "ready", with the game server running. */
  running: (server: StandIn) => {
    arrangeReady(server);
    server.runtime.launch();
  },
  /** A running server with a history, and something to see on every screen. */
  demo: arrangeDemo,
};

export interface StandInOptions {
  /** "ready" by default. */
  world?: keyof typeof worlds;
  /** Any free port by default. */
  port?: number;
  /** 0 by default. */
  pace?: Pace;
  /** How long an access token is accepted: 15 minutes by default. */
  accessTokenLifetimeMs?: number;
  /** How long after its announced expiry an access token is still accepted: 0 by default. */
  accessTokenGraceMs?: number;
}

export async function startStandIn(options: StandInOptions = {}): Promise<StandIn> {
  const { world = "ready", port = 0, pace = 0, accessTokenLifetimeMs, accessTokenGraceMs } = options;
  const server = new StandIn(port);
  if (accessTokenLifetimeMs !== undefined) server.sessions.accessTokenLifetimeMs = accessTokenLifetimeMs;
  if (accessTokenGraceMs !== undefined) server.sessions.accessTokenGraceMs = accessTokenGraceMs;
  worlds[world](server);
  server.publishChanges();
  server.clock.pace = pace;
  await server.listener.listen();
  return server;
}
export { addDemoEvents } from "./events/demo";
