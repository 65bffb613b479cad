import { expect, it } from "vitest";
import { rowAfterKey, rowAfterTyping } from "./listKeys";

it.each([
  ["ArrowUp", 0, 0],
  ["ArrowDown", 19, 19],
  ["PageDown", 2, 10],
  ["End", 3, 19],
  ["Home", 19, 0],
  ["a", 3, undefined],
])("%s moves from row %d of 20 to %s", (key, row, expected) => expect(rowAfterKey(key, row, 20)).toBe(expected));

const zones = ["Africa/Cairo", "Asia/Tokyo", "Europe/Berlin", "Europe/Paris"];

it.each([
  ["e", 0, "Europe/Berlin"],
  ["ee", 2, "Europe/Paris"],
  ["a", 3, "Africa/Cairo"],
  ["Eu", 2, "Europe/Berlin"],
  ["par", 0, "Europe/Paris"],
  ["zz", 1, "Asia/Tokyo"],
])("typing %s from row %d finds %s", (typed, row, zone) => expect(zones[rowAfterTyping(typed, row, zones)]).toBe(zone));
