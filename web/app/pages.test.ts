import { beforeAll, expect, test } from "vitest";
import { definePages, navigationGroups, parseRouteHash, resolvePermittedRoute, shellEntryOf } from "../shell";
import { fallbackOrder, pages } from "./pages";

beforeAll(() => definePages(pages, fallbackOrder));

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

test("the navigation holds each entry once, in its group, and a page without one is shown as its owner's", () => {
  expect(navigationGroups().map(({ key, routes }) => [key, routes.map((entry) => entry.key)])).toEqual([
    ["client", ["profiles", "client-settings"]],
    ["server", ["server-settings", "operators", "install", "schedules", "audit"]],
    ["game", ["dashboard", "settings", "events", "players", "console", "logs", "backups"]],
  ]);
  expect((["events-import-review", "profiles", "login"] as const).map(shellEntryOf)).toEqual(["events", null, null]);
});
