import { BookOpen, Database, Globe, Info, LayoutTemplate, SquareFunction, Variable } from "lucide-react";
import { useState } from "react";
import { EmptyState, LoadingState, SelectField, Tabs, TextField } from "../../shell";
import type { EventTypeEntry } from "../api/records";
import { filterTokensByScriptVersion } from "../script/version";
import { hasScript } from "../templates/entries";
import { t } from "../texts";
import { referenceSearchId } from "../workspace/shortcuts";
import { type ReferenceData, scriptVersionInUse, selectedEventType, useWorkspace } from "../workspace/store";
import { useLayout } from "../workspace/tabs";
import { BuiltInFunctionList } from "./BuiltInFunctionList";
import { Overview } from "./Overview";
import { ReferenceEntryList } from "./ReferenceEntryList";
import { SharedGlobalList } from "./SharedGlobalList";
import { useReferenceFilters } from "./store";
import { TemplateList } from "./TemplateList";
import "./reference.css";

const availabilityOptions = [
  { value: "all", label: t("reference.filters.availabilityOptions.all") },
  { value: "always-available", label: t("reference.filters.availabilityOptions.alwaysAvailable") },
  { value: "when-available", label: t("reference.filters.availabilityOptions.whenAvailable") },
] as const;

const sections = [
  { key: "overview", Icon: Info },
  { key: "globalVariables", Icon: Globe },
  { key: "eventVariables", Icon: Variable },
  { key: "templates", Icon: LayoutTemplate },
  { key: "sharedState", Icon: Database },
  { key: "functions", Icon: SquareFunction },
] as const;

type Section = (typeof sections)[number]["key"];

function Filters({ disabled }: { disabled: boolean }) {
  const { search, availability } = useReferenceFilters();
  return (
    <div className="event-filters">
      <TextField
        id={referenceSearchId}
        className="event-filters-search"
        label={t("reference.filters.search")}
        placeholder={t("reference.filters.searchPlaceholder")}
        value={search}
        disabled={disabled}
        onChange={(text) => useReferenceFilters.setState({ search: text })}
      />
      <SelectField
        label={t("reference.filters.availability")}
        value={availability}
        options={availabilityOptions}
        disabled={disabled}
        onChange={(value) => useReferenceFilters.setState({ availability: value })}
      />
    </div>
  );
}

function Sections({ eventType, reference }: { eventType: EventTypeEntry; reference: ReferenceData }) {
  const scriptVersion = useWorkspace(scriptVersionInUse);
  const narrow = useLayout() === "workspace";
  const [chosen, setChosen] = useState<Section>("overview");
  const tabs = sections
    .filter(({ key }) => key !== "templates" || eventType.templates.some(hasScript))
    .map(({ key, Icon }) => ({ key, label: t(`reference.${key}`), icon: narrow ? <Icon size={16} /> : undefined }));
  const section = tabs.some(({ key }) => key === chosen) ? chosen : "overview";

  const content = {
    overview: <Overview eventType={eventType} scriptVersion={scriptVersion} />,
    globalVariables: <ReferenceEntryList section="globalVariable" tokens={reference.globalVariables} />,
    eventVariables: (
      <ReferenceEntryList
        key={eventType.key}
        section="eventVariable"
        tokens={filterTokensByScriptVersion(eventType.tokens, scriptVersion)}
      />
    ),
    templates: <TemplateList eventType={eventType} />,
    sharedState: <SharedGlobalList globals={reference.sharedGlobals} />,
    functions: <BuiltInFunctionList functions={reference.builtInFunctions} />,
  };
  return (
    <>
      <Tabs
        variant="segmented"
        className="reference-tabs"
        label={t("reference.title")}
        tabs={tabs}
        value={section}
        onChange={setChosen}
      />
      <div key={section} role="tabpanel" aria-label={t(`reference.${section}`)} className="reference-section">
        {content[section]}
      </div>
    </>
  );
}

export function ReferencePanel() {
  const reference = useWorkspace((state) => state.reference);
  const loading = useWorkspace((state) => state.referenceLoading);
  const eventType = useWorkspace(selectedEventType);
  const nothingToShow = <EmptyState icon={BookOpen}>{t("reference.emptyTitle")}</EmptyState>;

  if (!reference) return loading ? <LoadingState>{t("editor.workspaceLoading")}</LoadingState> : nothingToShow;
  return (
    <>
      <Filters disabled={!eventType} />
      {eventType ? <Sections eventType={eventType} reference={reference} /> : nothingToShow}
    </>
  );
}
