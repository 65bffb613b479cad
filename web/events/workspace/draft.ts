import type { EventDefinition, EventDefinitionInput, ScriptState } from "../api/records";
import { allEventsCategory, eventCategoryLabel } from "../categories";
import { normalizeScriptVersion } from "../script/version";

/** The editable copy of a definition. */
export type EventDraft = EventDefinitionInput & {
  /** Null until the draft has been saved. */
  id: string | null;
  revision: number;
  /** Only narrows the choice of event types; it is never sent. */
  eventCategory: string;
};

export const draftOf = (definition: EventDefinition): EventDraft => ({
  id: definition.id,
  revision: definition.revision,
  name: definition.name,
  enabled: definition.enabled,
  eventCategory: eventCategoryLabel(definition.eventTypeCategory) ?? allEventsCategory,
  eventTypeKey: definition.eventTypeKey,
  order: definition.order,
  description: definition.description,
  script: definition.script,
  scriptVersion: normalizeScriptVersion(definition.scriptVersion),
});

/** What a validation or a preview was made for. It shares the draft's strings, so comparing costs a key press nothing. */
export function validationFingerprint({ eventTypeKey, scriptVersion, script }: ScriptState): ScriptState {
  return { eventTypeKey, scriptVersion, script };
}

export const sameScript = (one: ScriptState | null, other: ScriptState | null) =>
  one?.eventTypeKey === other?.eventTypeKey &&
  one?.scriptVersion === other?.scriptVersion &&
  one?.script === other?.script;

export function draftDiffers(draft: EventDraft, original: EventDraft): boolean {
  const fields = ["name", "enabled", "order", "description", "revision"] as const;
  return (
    !sameScript(draft, original) ||
    fields.some((field) => draft[field] !== original[field]) ||
    (draft.id === null && draft.eventCategory !== original.eventCategory)
  );
}

/** A definition with this order runs after all the others of its event type. */
export const nextOrder = (definitions: EventDefinition[], eventTypeKey: string) =>
  definitions.filter((definition) => definition.eventTypeKey === eventTypeKey).length;

/** The stored definition as a draft, with every field that has been edited since `sent` laid over it. */
export function rebaseDraft(draft: EventDraft, sent: EventDraft, stored: EventDefinition): EventDraft {
  const before = new Map<string, unknown>(Object.entries(sent));
  const edits = Object.entries(draft).filter(([field, value]) => value !== before.get(field));
  return { ...draftOf(stored), ...Object.fromEntries(edits), id: stored.id, revision: stored.revision };
}
