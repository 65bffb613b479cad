import type { SelectOption } from "../../shell";
import type { EventTypeEntry } from "../api/records";
import { allEventsCategory, eventCategoryLabel, eventTypesInCategory } from "../categories";
import { t } from "../texts";
import type { EventDraft } from "../workspace/draft";

export type EventTypeChoice = Pick<EventDraft, "eventCategory" | "eventTypeKey">;

export function chooseCategory(current: EventTypeChoice, eventCategory: string, types: EventTypeEntry[]) {
  const offered = eventTypesInCategory(types, eventCategory).map(({ key }) => key);
  const stays = eventCategory === allEventsCategory || offered.includes(current.eventTypeKey);
  return { eventCategory, eventTypeKey: stays ? current.eventTypeKey : (offered[0] ?? current.eventTypeKey) };
}

export function chooseEventType({ eventCategory }: EventTypeChoice, eventTypeKey: string, types: EventTypeEntry[]) {
  if (eventCategory === allEventsCategory) return { eventCategory, eventTypeKey };
  const type = types.find(({ key }) => key === eventTypeKey);
  return { eventCategory: eventCategoryLabel(type?.category) ?? eventCategory, eventTypeKey };
}

/** The event types of the category, led by the present one when it is not among them. */
export function eventTypeOptions(
  { eventCategory, eventTypeKey }: EventTypeChoice,
  types: EventTypeEntry[],
): SelectOption[] {
  const options = eventTypesInCategory(types, eventCategory)
    .map(({ key, displayName }) => ({ value: key, label: displayName }))
    .sort((a, b) => a.label.localeCompare(b.label));
  if (eventTypeKey === "" || options.some(({ value }) => value === eventTypeKey)) return options;
  const label = types.find(({ key }) => key === eventTypeKey)?.displayName;
  return [{ value: eventTypeKey, label: label ?? t("tooltips.unknownWithKey", { key: eventTypeKey }) }, ...options];
}
