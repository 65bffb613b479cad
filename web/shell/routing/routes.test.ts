import { expect, test } from "vitest";
import { parseRouteHash, resolvePermittedRoute } from "./routes";

test.each([
  ["#/Dashboard", "dashboard"],
  ["#events-export", "events-export"],
  ["#/ logs ", "logs"],
  ["", "login"],
  ["#/nowhere", "login"],
  ["#/constructor", "login"],
])("the fragment %j is the route %s", (hash, route) => {
  expect(parseRouteHash(hash)).toBe(route);
});

test.each([
  ["dashboard", { "players.view": true, "server.view": false }, "players"],
  ["server-settings", { "config.view": true }, "settings"],
  ["server-settings", { "config.view": true, "server.view": true }, "dashboard"],
  [
    "server-settings",
    { "server.view": 1, "config.view": "yes", "players.view": "false", "console.view": true },
    "console",
  ],
  ["events-import-review", { "audit.view": true, "users.view": true }, "audit"],
  ["schedules", {}, "schedules"],
  ["logs", null, "change-password"],
] as const)("the guard turns %s with %j into %s", (route, permissions, permitted) => {
  expect(resolvePermittedRoute(route, permissions)).toBe(permitted);
});
