import { SearchX } from "lucide-react";
import { Button, EmptyState, SelectField, TextField } from "../../shell";
import { Badge } from "../controls/Badge";
import { EntryCard, EntryList } from "../controls/EntryCard";
import { matchesSearch, searchTerm } from "../search";
import { type TemplateEntry, templateKey } from "../templates/entries";
import {
  ActionBadge,
  AudienceBadge,
  CustomizationPoints,
  SetupBadges,
  TemplateSummary,
} from "../templates/TemplateFacts";
import { t } from "../texts";
import { createTemplateDraft } from "./drafts";
import { allTemplateEventTypes, useCreateDialog } from "./store";

const searchedFields = ({ eventType, template, metadata }: TemplateEntry) => [
  metadata.displayName,
  metadata.purpose,
  metadata.dependencyNote,
  eventType.displayName,
  eventType.category,
  template.description,
  template.script,
  metadata.audience,
  metadata.actionKind,
  metadata.deliveryKind,
  ...metadata.customizationPoints,
];

function eventTypeOptions(templates: TemplateEntry[]) {
  const options = [...new Set(templates.map(({ eventType }) => eventType))]
    .map(({ key, displayName }) => ({ value: key, label: displayName }))
    .sort((a, b) => a.label.localeCompare(b.label));
  return [{ value: allTemplateEventTypes, label: t("create.templatePicker.allEventTypes") }, ...options];
}

function TemplateChoice({ entry }: { entry: TemplateEntry }) {
  const { eventType, metadata } = entry;
  return (
    <EntryCard>
      <div className="event-badges">
        <Badge color="violet" label={eventType.displayName} />
        <AudienceBadge metadata={metadata} />
        <SetupBadges metadata={metadata} />
      </div>
      <div className="event-create-offer">
        <TemplateSummary metadata={metadata} />
        <Button size="small" onClick={() => createTemplateDraft(entry)}>
          {t("create.templatePicker.create")}
        </Button>
      </div>
      <div className="event-badges">
        <ActionBadge metadata={metadata} />
        <Badge color="gray" label={t(`create.templateTags.delivery.${metadata.deliveryKind}`)} />
        <Badge
          color={metadata.noiseLevel === "low" ? "teal" : "yellow"}
          label={t(`create.templateTags.noise.${metadata.noiseLevel}`)}
        />
      </div>
      <CustomizationPoints metadata={metadata} />
    </EntryCard>
  );
}

export function TemplatePicker({ templates }: { templates: TemplateEntry[] }) {
  const { templateSearch, templateEventType } = useCreateDialog();
  const listed = templates.filter(
    (entry) =>
      [allTemplateEventTypes, entry.eventType.key].includes(templateEventType) &&
      matchesSearch(searchTerm(templateSearch), searchedFields(entry)),
  );
  return (
    <>
      <div className="event-filters">
        <SelectField
          label={t("create.templatePicker.eventTypeLabel")}
          value={templateEventType}
          options={eventTypeOptions(templates)}
          onChange={(key) => useCreateDialog.setState({ templateEventType: key })}
        />
        <TextField
          className="event-filters-search"
          label={t("create.templatePicker.searchLabel")}
          placeholder={t("create.templatePicker.searchPlaceholder")}
          value={templateSearch}
          onChange={(text) => useCreateDialog.setState({ templateSearch: text })}
        />
      </div>
      {listed.length === 0 ? (
        <EmptyState icon={SearchX}>{t("create.templatePicker.emptyFiltered")}</EmptyState>
      ) : (
        <EntryList>
          {listed.map((entry) => (
            <TemplateChoice key={templateKey(entry)} entry={entry} />
          ))}
        </EntryList>
      )}
    </>
  );
}
