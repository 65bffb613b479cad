import { expect, test } from "vitest";
import { readDefinition } from "../api/readers";
import type { EventDefinition } from "../api/records";
import { compareEventsCompact, filterEvents, groupEventsByType, reconcileOpenGroups } from "./arrangement";
import { listWidthBounds } from "./width";

const event = (name: string, fields: Partial<EventDefinition> = {}) =>
  readDefinition({ id: name, name, eventTypeKey: "a", eventTypeExists: true, ...fields });

const names = (events: EventDefinition[]) => events.map(({ name }) => name);

test.each([
  [{ category: "Game Server" }, ["Crash"]],
  [{ category: "game_server" }, ["Crash"]],
  [{ category: "Gone" }, []],
  [{ status: "disabled" }, ["Plain"]],
  [{ search: " CRASH page" }, ["Crash"]],
] as const)("the filter %j keeps %j", (filter, kept) => {
  const events = [
    event("Crash", { enabled: true, eventTypeCategory: "game_server", description: "Pages" }),
    event("Plain"),
  ];
  expect(
    names(filterEvents(events, { status: "show-all", category: "__all_events__", search: "", ...filter })),
  ).toEqual(kept);
});

test("the compact list compares digits by value and ignores case", () => {
  const events = [event("item 10"), event("Item 2", { order: 2 }), event("item 2", { order: 1 })];
  expect(names(events.sort(compareEventsCompact))).toEqual(["item 2", "Item 2", "item 10"]);
});

const groups = groupEventsByType([
  event("Z", { eventTypeDisplayName: "Zebra", lastExecutionStatus: "runtime_error" }),
  event("Y", { eventTypeDisplayName: "Renamed" }),
  event("X", { order: 1, enabled: true }),
  event("Lost", { eventTypeKey: "mod.gone", eventTypeExists: false }),
]);

test("groups take their first definition's label, and order by execution order and then name", () => {
  expect(groups.map(({ label, attentionCount, items }) => [label, attentionCount, names(items)])).toEqual([
    ["mod.gone", 1, ["Lost"]],
    ["Zebra", 2, ["Y", "Z", "X"]],
  ]);
});

test("open groups stay while one is left; else the selection's opens, or the first", () => {
  expect(reconcileOpenGroups(["gone", "mod.gone"], groups, "X")).toEqual(["mod.gone"]);
  expect(reconcileOpenGroups(["gone"], groups, "X")).toEqual(["a"]);
  expect(reconcileOpenGroups([], groups, null)).toEqual(["mod.gone"]);
});

test("the list leaves the workspace its room, but never gets narrower than its minimum", () => {
  expect([0, 700, 1000, 2000].map((area) => listWidthBounds(area).max)).toEqual([520, 288, 426, 520]);
});
