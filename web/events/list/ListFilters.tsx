import { useMemo } from "react";
import { SelectField, Tabs, TextField, useClientSettings } from "../../shell";
import { allEventsCategory, categoryOptionValue, eventCategoryOptions } from "../categories";
import { t } from "../texts";
import { updateEventPreference } from "../workspace/preferences";
import { useWorkspace } from "../workspace/store";
import { useListState } from "./store";

const viewStyles = (["grouped", "comfortable", "compact"] as const).map((key) => ({
  key,
  label: t(`list.viewStyleOptions.${key}`),
}));

const statusOptions = [
  { value: "show-all", label: t("filters.statusOptions.showAll") },
  { value: "enabled", label: t("filters.statusOptions.enabled") },
  { value: "disabled", label: t("filters.statusOptions.disabled") },
];

export function ListFilters({ disabled }: { disabled: boolean }) {
  const { eventListViewStyle, eventCategoryFilter, eventStatusFilter } = useClientSettings();
  const search = useListState((state) => state.search);
  const eventTypes = useWorkspace((state) => state.eventTypes);
  const categories = useMemo(
    () => [{ value: allEventsCategory, label: t("filters.allEvents") }, ...eventCategoryOptions(eventTypes)],
    [eventTypes],
  );

  return (
    <div className="events-list-filters">
      <div className="field events-list-styles">
        <span aria-hidden>{t("list.viewStyle")}</span>
        <Tabs
          variant="segmented"
          label={t("list.viewStyle")}
          tabs={viewStyles}
          value={eventListViewStyle}
          disabled={disabled}
          onChange={(style) => updateEventPreference("eventListViewStyle", style)}
        />
      </div>
      <TextField
        className="events-list-search"
        label={t("filters.filter")}
        placeholder={t("filters.placeholder")}
        value={search}
        disabled={disabled}
        onChange={(text) => useListState.setState({ search: text })}
      />
      <SelectField
        searchable
        label={t("filters.category")}
        options={categories}
        value={categoryOptionValue(categories, eventCategoryFilter)}
        disabled={disabled}
        onChange={(category) => updateEventPreference("eventCategoryFilter", category)}
      />
      <SelectField
        label={t("filters.status")}
        options={statusOptions}
        value={eventStatusFilter}
        disabled={disabled}
        onChange={(status) => updateEventPreference("eventStatusFilter", status)}
      />
    </div>
  );
}
