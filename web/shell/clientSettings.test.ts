import { expect, test } from "vitest";
import { defaultClientSettings, normalizeClientSettings } from "./clientSettings";

test.each([
  ["eventsListPanelWidth", 287.6, 288],
  ["eventsListPanelWidth", 300.5, 301],
  ["eventsListPanelWidth", 600, 520],
  ["eventsListPanelWidth", Number.NaN, 352],
  ["navigationTabDisplay", "Text-Only", "icon-only"],
  ["navigationTabDisplay", "text-only", "text-only"],
  ["eventEditorLayout", "classic", "classic"],
  ["eventCategoryFilter", "  ", "__all_events__"],
  ["eventCategoryFilter", " Players ", " Players "],
] as const)("%s of %j becomes %j", (key, stored, normalized) => {
  expect(normalizeClientSettings({ ...defaultClientSettings(), [key]: stored })[key]).toBe(normalized);
});
