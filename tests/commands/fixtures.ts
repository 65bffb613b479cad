import { test as base } from "vitest";
import { type StandIn, startStandIn } from "../../tools/stand-in-server";
import { Headless, type HeadlessOptions } from "../support/headless";

interface Fixtures {
  /** Starts a client that is stopped with the test: for another environment, or for a second run on one `home`. */
  startClient: (options?: HeadlessOptions) => Headless;
  client: Headless;
  /** A stand-in server with an owner. */
  server: StandIn;
  /** The first two arguments of most server commands: the server's pinned profile and its owner's access token. */
  session: { profile: StandIn["profile"]; accessToken: string };
}

/** Vitest's `test`, with a client and a server of the test's own. Each is started only for a test that names it. */
export const test = base.extend<Fixtures>({
  // biome-ignore lint/correctness/noEmptyPattern: Vitest reads a fixture's dependencies from this pattern.
  startClient: async ({}, use) => {
    const clients: Headless[] = [];
    await use((options) => {
      const client = new Headless(options);
      clients.push(client);
      return client;
    });
    await Promise.all(clients.map((client) => client.stop()));
  },
  client: ({ startClient }, use) => use(startClient()),
  // biome-ignore lint/correctness/noEmptyPattern: as above.
  server: async ({}, use) => {
    const server = await startStandIn();
    await use(server);
    await server.close();
  },
  session: ({ server }, use) => use({ profile: server.profile, accessToken: server.accessToken() }),
});
