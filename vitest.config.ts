import { defineConfig } from "vitest/config";
import { preactForReact } from "./vite.config.ts";

// The time limits only end a test that hangs: every test waits for conditions, never for time.
const timeLimits = { testTimeout: 120_000, hookTimeout: 120_000, expect: { poll: { timeout: 30_000, interval: 20 } } };

export default defineConfig({
  cacheDir: ".cache/vitest",
  test: {
    projects: [
      {
        ...preactForReact,
        // The icons' module form, through the page's resolution, so that Preact makes them too.
        ssr: { resolve: { conditions: ["module"] } },
        test: {
          server: { deps: { inline: ["lucide-react"] } },
          name: "unit",
          include: ["web/**/*.test.ts"],
          env: { TZ: "Europe/Berlin" },
        },
      },
      { test: { name: "commands", include: ["tests/commands/**/*.test.ts"], ...timeLimits } },
      { test: { name: "window", include: ["tests/window/**/*.test.ts"], ...timeLimits } },
    ],
  },
});
