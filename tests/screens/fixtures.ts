import { test as base, expect } from "@playwright/test";
import { type StandIn, startStandIn } from "../../tools/stand-in-server";
import { Headless } from "../support/headless";
import { App, holdToasts } from "./support/app";
import { Host } from "./support/host";

interface Fixtures {
  /** The stand-in's options: `test.use({ standIn: { world: "demo" } })`. */
  standIn: Parameters<typeof startStandIn>[0];
  server: StandIn;
  client: Headless;
  host: Host;
  app: App;
}

/** Each test has a page, a native side and a server of its own. An error on the page's console fails it. */
export const test = base.extend<Fixtures>({
  standIn: [{}, { option: true }],

  server: async ({ standIn }, use) => {
    const server = await startStandIn(standIn);
    await use(server);
    await server.close();
  },

  // biome-ignore lint/correctness/noEmptyPattern: Playwright reads a fixture's dependencies from this pattern
  client: async ({}, use) => {
    const client = new Headless({ timings: { firstRetry: 100, longestRetry: 400 } });
    await use(client);
    await client.stop();
  },

  host: async ({ page, client }, use) => {
    const host = new Host(page, client);
    await host.attach();
    await use(host);
  },

  app: async ({ page, client, server, host: _attached }, use) => {
    const app = new App(page, client, server);
    await page.addInitScript(holdToasts);
    await use(app);
    expect(app.unexpectedErrors).toEqual([]);
  },
});

export { expect };
