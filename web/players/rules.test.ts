import { expect, test } from "vitest";
import type { PlayerRosterRow } from "../bridge";
import { filterPlayerRoster, noFilters, playerStatusLabel, type RosterFilters, steamLookupUrl } from "./rules";

const row = (playerId: string, fields: Partial<PlayerRosterRow> = {}) =>
  ({
    playerId,
    displayName: "",
    isOnline: false,
    isBanned: false,
    banSubjectId: null,
    latestPlatformId: null,
    ...fields,
  }) as PlayerRosterRow;

test.each<[Partial<PlayerRosterRow>, string]>([
  [{ isOnline: true, isBanned: true }, "Online and banned"],
  [{ isBanned: true, rowKind: "banned_only" }, "Banned only"],
  [{ isBanned: true, lastKnownOnline: true }, "Banned"],
  [{ lastKnownOnline: true }, "Offline (remembered)"],
  [{}, "Offline"],
])("%j reads %s", (fields, label) => {
  expect(playerStatusLabel(row("p", fields))).toBe(label);
});

const roster = [
  row("p1", { displayName: "Juniper", isOnline: true, latestPlatformId: "steam_11" }),
  row("p2", { displayName: "Moss", latestPlatformId: "xbox_22" }),
  row("p3", { isBanned: true, banSubjectId: "STEAM_33" }),
];

test.each<[Partial<RosterFilters>, string[]]>([
  [{ nameOrId: "  " }, ["p1", "p2", "p3"]],
  [{ nameOrId: " JUNI " }, ["p1"]],
  [{ nameOrId: "P2" }, ["p2"]],
  [{ nameOrId: "steam" }, ["p3"]],
  [{ platformId: "Steam" }, ["p1"]],
  [{ online: "offline", ban: "not-banned" }, ["p2"]],
  [{ online: "online", ban: "banned" }, []],
])("the filters %j keep %j", (filters, ids) => {
  expect(filterPlayerRoster(roster, { ...noFilters, ...filters }).map(({ playerId }) => playerId)).toEqual(ids);
});

test("only a Steam id made of digits has a lookup page", () => {
  expect(steamLookupUrl("STEAM_0042")).toMatch(/^https:\/\/.+\/0042$/);
  expect(["steam_12a", "steam_", "steam_1/../x", "xbox_1"].map(steamLookupUrl)).toEqual([null, null, null, null]);
});
