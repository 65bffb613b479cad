import { useShallow } from "zustand/react/shallow";
import { SelectField, TextField } from "../../shell";
import { allEventsCategory, categoryOptionValue, eventCategoryOptions } from "../categories";
import { GrowingTextArea } from "../controls/GrowingTextArea";
import { t } from "../texts";
import { dropPreview, editDraft } from "../workspace/editing";
import { useCanManage, useContentEditable, useWorkspace } from "../workspace/store";
import { useLayout } from "../workspace/tabs";
import { chooseCategory, chooseEventType, type EventTypeChoice, eventTypeOptions } from "./eventTypeChoice";

/** A whole number that is not negative; anything else, an empty box too, is 0. */
const orderOf = (entry: string) => Math.min(Math.max(Math.trunc(Number(entry)) || 0, 0), Number.MAX_SAFE_INTEGER);

function choose(choice: EventTypeChoice) {
  editDraft(choice);
  dropPreview();
}

export function EventDetails() {
  const details = useWorkspace(useShallow(({ draft }) => draft && { ...draft, script: undefined }));
  const eventTypes = useWorkspace((state) => state.eventTypes);
  const locked = !useContentEditable();
  const canManage = useCanManage();
  const layout = useLayout();
  if (!details) return null;

  const categories = [
    { value: allEventsCategory, label: t("reference.categories.all") },
    ...eventCategoryOptions(eventTypes),
  ];

  return (
    <>
      <div className="events-identity">
        <div>
          <TextField
            label={t("editor.eventName")}
            value={details.name}
            disabled={locked}
            onChange={(name) => editDraft({ name })}
          />
          <SelectField
            label={t("filters.category")}
            options={categories}
            value={categoryOptionValue(categories, details.eventCategory)}
            disabled={locked}
            onChange={(category) => choose(chooseCategory(details, category, eventTypes))}
          />
        </div>
        <div>
          <SelectField
            searchable
            label={t("editor.eventType")}
            options={eventTypeOptions(details, eventTypes)}
            value={details.eventTypeKey}
            disabled={locked}
            onChange={(key) => choose(chooseEventType(details, key, eventTypes))}
          />
          <TextField
            type="number"
            min={0}
            label={t("editor.order")}
            value={String(details.order)}
            disabled={!canManage}
            onChange={(entry) => editDraft({ order: orderOf(entry) })}
          />
        </div>
      </div>
      <GrowingTextArea
        label={t("editor.description")}
        rows={layout === "workspace" ? 2 : 3}
        value={details.description}
        disabled={locked}
        onChange={(description) => editDraft({ description })}
      />
    </>
  );
}
