import type { EventImportPreview, ImportEventItem, ImportFunctionItem } from "../api/transferRecords";
import { isManaged } from "../badges";
import type { EventTransferWorkflow } from "./workflow";

export type ReviewItem = ImportFunctionItem | ImportEventItem;

type Selection = EventTransferWorkflow["selection"];
type Choices = Pick<EventTransferWorkflow, "selection" | "scriptDrafts">;

export const itemsOf = (preview: EventImportPreview): ReviewItem[] => [...preview.functions, ...preview.events];

export const isEventItem = (item: ReviewItem) => "eventTypeKey" in item;

export const isEditable = (item: ReviewItem) => !isEventItem(item) || !isManaged(item);

export const isSelectable = ({ applyMode, status }: ReviewItem) =>
  applyMode !== "none" && status !== "blocked" && status !== "info";

/** Ids are the server's, and one such as "constructor" must not find what every object inherits. */
export const entryFor = <Value>(entries: Record<string, Value>, id: string) =>
  Object.hasOwn(entries, id) ? entries[id] : undefined;

export const selectedItems = (items: ReviewItem[], selection: Selection) =>
  items.filter(({ id }) => entryFor(selection, id));

/** What the operator has chosen for these items, and the server's proposal for the rest. */
export const choicesFor = (items: ReviewItem[], kept: Choices): Choices => ({
  selection: Object.fromEntries(
    items.map((item) => [item.id, entryFor(kept.selection, item.id) ?? item.defaultSelected]),
  ),
  scriptDrafts: Object.fromEntries(
    Object.entries(kept.scriptDrafts).filter(([id]) => items.some((item) => item.id === id)),
  ),
});

const needsOf = (item: ReviewItem) => (isEventItem(item) ? item.requiredFunctionIds : item.dependencyItemIds);

/** The item and everything that it needs, directly or not. */
function withNeeds(items: ReviewItem[], item: ReviewItem): ReviewItem[] {
  const found = new Set([item]);
  for (const member of found) {
    for (const needed of items.filter(({ id }) => needsOf(member).includes(id))) found.add(needed);
  }
  return [...found];
}

const marked = (selection: Selection, items: ReviewItem[], selected: boolean): Selection => ({
  ...selection,
  ...Object.fromEntries(items.map(({ id }) => [id, selected])),
});

export const withItem = (items: ReviewItem[], selection: Selection, item: ReviewItem) =>
  marked(selection, withNeeds(items, item), true);

/** Null while another selected item needs it. Functions that call each other go together, or none of them ever could. */
export function withoutItem(items: ReviewItem[], selection: Selection, item: ReviewItem): Selection | null {
  const circle = withNeeds(items, item).filter((needed) => withNeeds(items, needed).includes(item));
  const others = selectedItems(items, selection).filter((other) => !circle.includes(other));
  const needed = others.some((other) => circle.some(({ id }) => needsOf(other).includes(id)));
  return needed ? null : marked(selection, circle, false);
}

/** An item that cannot be chosen may be selected all the same, for another's sake. It can be dropped after that one. */
export const isLocked = (items: ReviewItem[], selection: Selection, item: ReviewItem) =>
  !isSelectable(item) && !(entryFor(selection, item.id) && withoutItem(items, selection, item));

export const overridesOf = (items: ReviewItem[], { selection, scriptDrafts }: Choices) =>
  selectedItems(items, selection).flatMap((item) => {
    const script = entryFor(scriptDrafts, item.id) ?? item.script;
    return isEditable(item) && script !== item.script
      ? [{ itemId: item.id, script, scriptVersion: item.scriptVersion }]
      : [];
  });
