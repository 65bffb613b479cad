import { type TextKey, t } from "../texts";

export const allCategories = "__all_reference_category__";
const otherCategory = "__other_reference_category__";

const unrankedRank = 500;

const knownCategories = new Map<string, [label: TextKey, rank: number]>([
  ["event", ["reference.categories.event", 10]],
  ["time", ["reference.categories.time", 20]],
  ["server", ["reference.categories.server", 30]],
  ["game_server", ["reference.categories.gameServer", 35]],
  ["player", ["reference.categories.player", 40]],
  ["chat", ["reference.categories.chat", 50]],
  ["channel", ["reference.categories.channel", 60]],
  ["discord", ["reference.categories.discord", 70]],
  ["victim", ["reference.categories.victim", 80]],
  ["killer", ["reference.categories.killer", 90]],
  ["action", ["reference.categories.action", 100]],
  ["string", ["reference.categories.string", 110]],
  ["logic", ["reference.categories.logic", 120]],
  ["conversion", ["reference.categories.conversion", 130]],
  ["math", ["reference.categories.math", 140]],
  ["lookup", ["reference.categories.lookup", 150]],
  ["payload", ["reference.categories.payload", unrankedRank]],
  ["wrapper", ["reference.categories.wrapper", unrankedRank]],
  [otherCategory, ["reference.categories.other", 9999]],
]);

const rankOf = (category: string) => knownCategories.get(category)?.[1] ?? unrankedRank;

export function referenceCategoryLabel(category: string): string {
  if (category === allCategories) return t("reference.categories.all");
  const known = knownCategories.get(category);
  if (known) return t(known[0]);
  const words = category.split(/[_\s-]+/).filter(Boolean);
  return words.map((word) => word.charAt(0).toUpperCase() + word.slice(1)).join(" ");
}

/** A token without a category is filed under its kind. */
export type Categorized = { category?: string | null; kind?: string | null };

export function groupByCategory<Entry extends Categorized>(entries: Entry[]) {
  const groups = new Map<string, Entry[]>();
  for (const entry of entries) {
    const category = (entry.category?.trim() || entry.kind?.trim() || otherCategory).toLowerCase();
    groups.set(category, [...(groups.get(category) ?? []), entry]);
  }
  return [...groups]
    .sort(([a], [b]) => rankOf(a) - rankOf(b) || a.localeCompare(b))
    .map(([category, members]) => ({ category, members }));
}
