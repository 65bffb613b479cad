import { expect, test } from "vitest";
import { readCatalog } from "../api/readers";
import { parseSamplePayload, sampleTokensFor } from "./sample";

test("a sample has the members that an object's details mention, and the examples of this version's other tokens", () => {
  const detailLines = ["Use $player.name or $player.pos.x.", "$player.name again", "$player.<any key>", "Nothing"];
  const tokens = [
    { name: "$player", kind: "object", detailLines },
    { name: "$chat", example: "hi" },
    { name: "$later", supportedScriptVersions: ["KV.v2"] },
  ];
  const [eventType] = readCatalog({ catalog: [{ tokens }] }).catalog;
  expect(sampleTokensFor(eventType, "KV.v1")).toEqual({
    "$player.name": "",
    "$player.pos.x": "",
    "$player.<any key>": "",
    $chat: "hi",
  });
});

test("scalars become texts, and anything else is refused", () => {
  expect(parseSamplePayload('{"a": 42, "b": false, "c": null, "d": " x"}')).toEqual({
    a: "42",
    b: "false",
    c: "",
    d: " x",
  });
  for (const text of ["5", "null", "[]"]) expect(() => parseSamplePayload(text)).toThrow("must be a JSON object.");
  expect(() => parseSamplePayload('{"list": []}')).toThrow("value for list must be a scalar.");
  expect(() => parseSamplePayload("{")).toThrow(SyntaxError);
});
