import { existsSync } from "node:fs";
import { delimiter, join } from "node:path";
import { defineConfig } from "@playwright/test";

const chromium = (process.env.PATH ?? "")
  .split(delimiter)
  .map((folder) => join(folder, "chromium"))
  .find(existsSync);

export default defineConfig({
  testDir: "tests/screens",
  testMatch: "**/*.test.ts",
  globalSetup: "./tests/screens/support/build-page.ts",
  fullyParallel: true,
  forbidOnly: true,
  reporter: "dot",
  // The time limits only end a test that hangs: every test waits for conditions, never for time.
  timeout: 120_000,
  expect: { timeout: 30_000 },
  use: {
    viewport: { width: 1280, height: 860 },
    locale: "en-US",
    timezoneId: "Europe/Berlin",
    actionTimeout: 30_000,
    screenshot: "only-on-failure",
    launchOptions: {
      executablePath: chromium,
      args: ["--disable-gpu", "--disable-quic", "--disable-background-networking", "--disable-component-update"],
      ignoreDefaultArgs: ["--hide-scrollbars"],
    },
  },
});
