import type { SelectOption } from "../shell";
import type { EventTypeEntry } from "./api/records";

export const allEventsCategory = "__all_events__";

type Category = string | null | undefined;

/** "game_server" gives "Game Server". A blank category has no label. */
export function eventCategoryLabel(category: Category): string | undefined {
  const text = category?.trim() ?? "";
  if (text === allEventsCategory) return text;
  const words = text.toLowerCase().split(/[._]+/).filter(Boolean);
  return words.map((word) => word.charAt(0).toUpperCase() + word.slice(1)).join(" ") || undefined;
}

/** Labelling is not stable ("Game Server" gives "Game server"), so categories are compared by this and never as text. */
const categoryKey = (category: Category) => eventCategoryLabel(category)?.trim().toLowerCase();

export const sameCategory = (one: Category, other: Category) => categoryKey(one) === categoryKey(other);

export function eventCategoryOptions(eventTypes: EventTypeEntry[]): SelectOption[] {
  const labels: string[] = [];
  for (const { category } of eventTypes) {
    const label = eventCategoryLabel(category);
    if (label && !labels.some((known) => sameCategory(known, label))) labels.push(label);
  }
  return labels.sort((a, b) => a.localeCompare(b)).map((label) => ({ value: label, label }));
}

/** The value of the option that stands for a category, or the category itself when no option does. */
export const categoryOptionValue = (options: SelectOption[], category: string) =>
  options.find(({ value }) => sameCategory(value, category))?.value ?? category;

export const isInCategory = (category: Category, wanted: string) =>
  (eventCategoryLabel(wanted) ?? allEventsCategory) === allEventsCategory || sameCategory(category, wanted);

export const eventTypesInCategory = (eventTypes: EventTypeEntry[], category: string) =>
  eventTypes.filter((type) => isInCategory(type.category, category));
