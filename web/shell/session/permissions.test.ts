import { expect, test } from "vitest";
import { grantedCount, grants } from "./permissions";

test.each([
  [true, true],
  [false, false],
  [1, false],
  ["yes", false],
  ["true", false],
  ["false", false],
  [null, false],
  [{}, false],
  [undefined, false],
])("a permission given as %j grants: %s", (value, granted) => {
  expect(grants({ "logs.view": value }, "logs.view")).toBe(granted);
});

test("a set that is missing or no object grants nothing", () => {
  for (const permissions of [undefined, null, true, "logs.view", ["logs.view"]]) {
    expect(grants(permissions, "logs.view")).toBe(false);
    expect(grantedCount(permissions)).toBe(0);
  }
  expect(grants({}, "logs.view")).toBe(false);
});

test("a role counts only the keys that are true, offered or not", () => {
  const permissions = { "logs.view": true, "audit.view": 1, "users.view": "yes", "server.view": "false", "x.y": true };
  expect(grantedCount(permissions)).toBe(2);
});
