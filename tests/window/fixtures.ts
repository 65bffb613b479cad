import { test as commandTest } from "../commands/fixtures";
import { ClientWindow, Desktop, type DesktopOptions } from "../support/window";

interface Fixtures {
  /** Starts a desktop that is stopped with the test, along with every program on it. */
  startDesktop: (options?: DesktopOptions) => Promise<Desktop>;
  desktop: Desktop;
  /** The client on that desktop, its page loaded. */
  window: ClientWindow;
}

/** The `test` of the command tests, with its stand-in server, and a real window besides. */
export const test = commandTest.extend<Fixtures>({
  // biome-ignore lint/correctness/noEmptyPattern: Vitest reads a fixture's dependencies from this pattern.
  startDesktop: async ({}, use) => {
    const desktops: Desktop[] = [];
    await use(async (options) => {
      const desktop = await Desktop.start(options);
      desktops.push(desktop);
      return desktop;
    });
    await Promise.all(desktops.map((desktop) => desktop.stop()));
  },
  desktop: async ({ startDesktop }, use) => use(await startDesktop()),
  window: async ({ desktop }, use) => use(await ClientWindow.open(desktop)),
});
