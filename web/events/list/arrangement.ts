import { builtOnFirstUse } from "../../shell";
import type { EventDefinition } from "../api/records";
import { isInCategory } from "../categories";

export type EventFilters = { status: "show-all" | "enabled" | "disabled"; category: string; search: string };

export type EventGroup = { key: string; label: string; attentionCount: number; items: EventDefinition[] };

export const eventTypeLabel = (definition: EventDefinition) =>
  definition.eventTypeDisplayName || definition.eventTypeKey;

export function filterEvents(definitions: EventDefinition[], { status, category, search }: EventFilters) {
  const wanted = search.trim().toLowerCase();
  const searchedText = (item: EventDefinition) =>
    [item.name, item.description, item.eventTypeKey, item.eventTypeDisplayName, item.eventTypeCategory].join(" ");
  return definitions.filter(
    (definition) =>
      isInCategory(definition.eventTypeCategory, category) &&
      (status === "show-all" || definition.enabled === (status === "enabled")) &&
      searchedText(definition).toLowerCase().includes(wanted),
  );
}

const naturalOrder = builtOnFirstUse(() => new Intl.Collator(undefined, { numeric: true, sensitivity: "base" }));
const natural = (a: string, b: string) => naturalOrder().compare(a, b);

export const compareEventsCompact = (a: EventDefinition, b: EventDefinition) =>
  natural(a.name, b.name) ||
  natural(eventTypeLabel(a), eventTypeLabel(b)) ||
  a.order - b.order ||
  natural(a.eventTypeKey, b.eventTypeKey) ||
  natural(a.id, b.id);

export const eventNeedsAttention = (definition: EventDefinition) =>
  !definition.eventTypeExists ||
  definition.retiredUnsupported ||
  (definition.enabled && !definition.runnable) ||
  definition.lastExecutionStatus === "runtime_error" ||
  definition.lastExecutionStatus === "invalid_script";

export function groupEventsByType(definitions: EventDefinition[]): EventGroup[] {
  const groups = new Map<string, EventGroup>();
  for (const definition of definitions) {
    const key = definition.eventTypeKey;
    const group = groups.get(key) ?? { key, label: eventTypeLabel(definition), attentionCount: 0, items: [] };
    groups.set(key, group);
    group.items.push(definition);
    if (eventNeedsAttention(definition)) group.attentionCount += 1;
  }
  for (const { items } of groups.values()) items.sort((a, b) => a.order - b.order || a.name.localeCompare(b.name));
  return [...groups.values()].sort((a, b) => a.label.localeCompare(b.label));
}

/** The open groups that still exist; when none does, the one that holds the selection, else the first. */
export function reconcileOpenGroups(open: string[], groups: EventGroup[], selectedId: string | null): string[] {
  const remaining = open.filter((key) => groups.some((group) => group.key === key));
  if (remaining.length > 0) return remaining;
  const group = groups.find(({ items }) => items.some(({ id }) => id === selectedId)) ?? groups[0];
  return group ? [group.key] : [];
}
