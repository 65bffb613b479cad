import { CompletionContext } from "@codemirror/autocomplete";
import { EditorState } from "@codemirror/state";
import { expect, test } from "vitest";
import { scriptCompletionSource } from "./completion";

const source = scriptCompletionSource({
  builtins: [
    { name: "lower", category: "string", signature: "lower(text)", description: "Small.", example: "lower(x)" },
  ],
  tokens: [
    { name: "$player", kind: "object", description: "", children: [{ name: "name", nullable: true, description: "" }] },
    { name: "$player_name", description: "The name.", deprecated: true, replacedBy: "$player.name" },
  ],
  reusableFunctions: [
    { name: "greet", enabled: true, signature: "greet(name)", description: " " },
    { name: "retired", enabled: false, signature: "retired()", description: "" },
    { name: " ", enabled: true, signature: "()", description: "" },
  ],
});

const complete = (doc: string, explicit = false) =>
  source(new CompletionContext(EditorState.create({ doc }), doc.length, explicit));

test("after a dollar sign, offers the tokens with their members", () => {
  expect(complete("log($pl")).toMatchObject({
    from: 4,
    options: [
      { label: "$player", type: "class", detail: "object", boost: 0 },
      { label: "$player.name", type: "variable", detail: "nullable" },
      { label: "$player_name", info: "Deprecated. Use $player.name instead. The name.", boost: -50 },
    ],
  });
});

test("for a word, offers the usable custom functions, the built-in ones and the language", () => {
  const result = complete("x = lo");
  expect(result?.from).toBe(4);
  expect(result?.options.slice(0, 3)).toMatchObject([
    { label: "greet", apply: "greet(", info: "greet(name)", boost: 20 },
    { label: "lower", apply: "lower(", detail: "string built-in", info: "lower(text)\n\nSmall.\n\nExample: lower(x)" },
    { label: "set" },
  ]);
});

test("stays silent in comments and variable names, and between words unless asked", () => {
  for (const doc of ["  # if", "set local.na", "set global."]) expect(complete(doc, true)).toBeNull();
  expect(complete("set ")).toBeNull();
  expect(complete("set ", true)?.from).toBe(4);
});
