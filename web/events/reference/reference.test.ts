import { expect, test } from "vitest";
import { groupByCategory, referenceCategoryLabel } from "./groups";
import { languageCardsMatching } from "./languageCards";

test("categories are ranked, unknown ones sorted by name, and entries without any come last", () => {
  const groups = groupByCategory([
    {},
    { category: "world-boss" },
    { category: " ", kind: "object" },
    { category: "String" },
    { category: " GAME_SERVER", kind: "object" },
    { category: "game_server" },
  ]);
  expect(groups.map(({ category, members }) => [referenceCategoryLabel(category), members.length])).toEqual([
    ["Game Server", 2],
    ["Strings", 1],
    ["Object", 1],
    ["World Boss", 1],
    ["Other", 1],
  ]);
});

test.each([
  ["", ["Objects", "String", "Wait", "Telnet", "Discord", "Discord"]],
  ["listplayers", ["Telnet"]],
  ["count(getliveplayerroster", ["Objects", "Discord"]],
  ["created on demand", ["Objects"]],
  ["60000", []],
])("the language cards that match %j, inline code aside", (term, titles) => {
  expect(languageCardsMatching(term).map(({ title }) => title.split(" ")[0])).toEqual(titles);
});
