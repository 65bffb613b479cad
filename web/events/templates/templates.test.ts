import { expect, test } from "vitest";
import type { EventTemplate, EventTypeEntry } from "../api/records";
import { recipeScript } from "../create/recipes";
import { mergeBuiltInTemplates, normalizeTemplateScript } from "./builtIn";
import { starterTemplates, templateMetadata } from "./entries";

const template = (fields: Partial<EventTemplate>) => ({ name: "Mine", description: "", script: "wait(1)", ...fields });

const eventType = (key: string, ...templates: EventTemplate[]): EventTypeEntry => ({
  key,
  templates,
  displayName: key.toUpperCase(),
  category: "",
  description: "",
  parserMatch: "",
  payloadSchemaVersion: 1,
  supportsScripting: true,
  tokens: [],
});

test("only whole leading keywords and a final then are put in capitals", () => {
  expect(normalizeTemplateScript(["if a then ", '  Set b = "then"', "settle(if)", "else if c then", "end", ""])).toBe(
    'IF a THEN \n  SET b = "then"\nsettle(if)\nELSE if c THEN\nEND\n',
  );
});

test("a server's template takes a built-in's place and its metadata, and blank ones are not offered", () => {
  const own = template({ name: "LOG player join " });
  const catalog = mergeBuiltInTemplates([
    eventType("other", template({ name: "B" }), template({ name: "A" }), template({ name: "Blank", script: " \n" })),
    eventType("player.join", own),
  ]);
  expect(starterTemplates(catalog).map(({ metadata, template }) => [metadata.displayName, template.script])).toEqual([
    ["Log player join", "wait(1)"],
    [
      "Discord notify on join",
      'discord_embed("your-channel-key", "", format("{0} joined the server", $player.name))\n',
    ],
    ["A", "wait(1)"],
    ["B", "wait(1)"],
  ]);
});

test.each([
  [{}, { audience: "beginner", actionKind: "automate", noiseLevel: "low", purpose: "Starter script for OTHER." }],
  [{ script: "a\n".repeat(5) }, { audience: "beginner" }],
  [{ script: "a\n".repeat(6) }, { audience: "advanced" }],
  [{ script: "a".repeat(221) }, { audience: "advanced" }],
  [{ script: "log(discord_status())" }, { actionKind: "notify", deliveryKind: "discord" }],
  [{ script: "log(telnet_capture())" }, { actionKind: "debug", deliveryKind: "telnet" }],
  [{ name: "Debug INSTALL" }, { actionKind: "debug", deliveryKind: "local", noiseLevel: "high" }],
  [{ description: " Everyone " }, { noiseLevel: "high", purpose: "Everyone" }],
])("the metadata of an unknown template is derived from %j", (fields, expected) => {
  expect(templateMetadata(eventType("other"), template(fields))).toMatchObject(expected);
});

test("a channel key cannot close the string of a recipe's script", () => {
  expect(recipeScript("discord-player-left", 'a"b')).toBe(
    'discord_embed("a\\"b", "", format("{0} left the server", $player.name))',
  );
  expect(recipeScript("unknown", "general")).toBe("");
});
