import { expect, test } from "vitest";
import { bundleFileName } from "./bundleFiles";
import { choicesFor, isLocked, overridesOf, type ReviewItem, withItem, withoutItem } from "./selection";
import { readWorkflow } from "./workflow";

const common = { description: "", status: "ready", applyMode: "create", issues: [], script: "old", scriptVersion: "v" };

const helper = (id: string, ...dependencyItemIds: string[]): ReviewItem => ({
  ...common,
  id,
  name: id,
  defaultSelected: false,
  dependencyItemIds,
});

const event = (id: string, source: string, ...requiredFunctionIds: string[]): ReviewItem => ({
  ...common,
  id,
  name: id,
  defaultSelected: true,
  source,
  eventTypeKey: "player.join",
  proposedName: id,
  requiredFunctionIds,
});

test("an item brings all that it needs, and none of that can go before it", () => {
  const blocked = { ...helper("c"), status: "blocked" };
  const [a, b, user] = [helper("a", "not bundled"), helper("b", "c"), event("e", "USER", "a", "b")];
  const items = [a, b, blocked, user];
  const all = withItem(items, {}, user);
  expect(all).toEqual({ a: true, b: true, c: true, e: true });
  expect(withoutItem(items, { ...all, e: false }, blocked)).toBeNull();
  expect(withoutItem(items, { ...all, e: false }, b)).toEqual({ a: true, b: false, c: true, e: false });
  expect([{}, all, { c: true }].map((selection) => isLocked(items, selection, blocked))).toEqual([true, true, false]);
});

test("functions that call themselves or each other can be dropped", () => {
  const [ping, pong, user] = [helper("ping", "ping", "pong"), helper("pong", "ping"), event("e", "USER", "pong")];
  const items = [ping, pong, user];
  expect(withoutItem(items, { ping: true, pong: true, e: true }, ping)).toBeNull();
  expect(withoutItem(items, { ping: true, pong: true }, ping)).toEqual({ ping: false, pong: false });
});

test("choices are fitted to a new review, and only real edits of selected, editable items are sent", () => {
  const items = [
    helper("constructor"),
    helper("f"),
    ...["same", "off", "edited"].map((id) => event(id, "USER")),
    event("managed", "FENN"),
  ];
  const scriptDrafts = { f: "", same: "old", off: "new", edited: "new", managed: "new" };
  const choices = choicesFor(items, {
    selection: { f: true, off: false, gone: true },
    scriptDrafts: { ...scriptDrafts, gone: "new" },
  });
  expect(choices.scriptDrafts).toEqual(scriptDrafts);
  expect(choices.selection).toEqual({
    constructor: false,
    f: true,
    same: true,
    off: false,
    edited: true,
    managed: true,
  });
  expect(overridesOf(items, choices)).toEqual([
    { itemId: "f", script: "", scriptVersion: "v" },
    { itemId: "edited", script: "new", scriptVersion: "v" },
  ]);
});

test("a stored workflow loses its ill-typed entries, and does not count with an ill-typed field", () => {
  const fields = { profileId: "p", previewSessionId: "r", createdAt: "t", rawText: "{}", warningAcknowledged: true };
  const stored = { ...fields, selection: { a: false, b: 1 }, scriptDrafts: { a: "x", b: null } };
  expect(readWorkflow(stored)).toEqual({ ...fields, selection: { a: false }, scriptDrafts: { a: "x" } });
  for (const field of Object.keys(stored)) expect(readWorkflow({ ...stored, [field]: [] })).toBeNull();
});

test.each([
  [" events.json ", "events.json"],
  ["/home/ada/.profile", ".profile"],
  ["..\\..\\Startup\\run.bat", "run.bat"],
  ["a\n/../b.json", "b.json"],
  ["C:events.json", "events.json"],
  ["a/C:events.json", "events.json"],
  ["exports/", "tarn-events.json"],
  ["../..", "tarn-events.json"],
])("the suggested file name %j becomes %j", (suggested, name) => {
  expect(bundleFileName(suggested)).toBe(name);
});
