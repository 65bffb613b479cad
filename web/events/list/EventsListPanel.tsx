import { CloudOff, LoaderCircle, PanelLeftClose, PanelLeftOpen, SearchX } from "lucide-react";
import { useMemo } from "react";
import { EmptyState, IconButton, useClientSettings } from "../../shell";
import type { EventDefinition } from "../api/records";
import { Badge } from "../controls/Badge";
import { formatLocalNumber } from "../format";
import { t } from "../texts";
import { useWorkspace } from "../workspace/store";
import { compareEventsCompact, filterEvents } from "./arrangement";
import { DrawnRows } from "./DrawnRows";
import { ComfortableCard, CompactRow } from "./EventRows";
import { GroupedList } from "./GroupedList";
import { ListFilters } from "./ListFilters";
import { useListState } from "./store";

export const listPanelId = "events-list-panel";

function useFilteredEvents() {
  const definitions = useWorkspace((state) => state.definitions);
  const status = useClientSettings((settings) => settings.eventStatusFilter);
  const category = useClientSettings((settings) => settings.eventCategoryFilter);
  const search = useListState((state) => state.search);
  return useMemo(
    () => filterEvents(definitions, { status, category, search }),
    [definitions, status, category, search],
  );
}

function LoadingList() {
  return (
    <div className="events-list-loading" role="status" aria-live="polite" aria-busy>
      <strong>
        <LoaderCircle className="spinner" size={16} aria-hidden /> {t("common:loading.label")} events
      </strong>
      <p className="muted small">{t("tooltips.loading")}</p>
      {[1, 2, 3, 4, 5].map((card) => (
        <div key={card} className="record-item events-list-skeleton">
          <span />
          <span />
          <span />
        </div>
      ))}
    </div>
  );
}

function StyledList({ events }: { events: EventDefinition[] }) {
  const style = useClientSettings((settings) => settings.eventListViewStyle);
  // With nothing loaded, no filter is to blame.
  const failed = useWorkspace((state) => state.loadFailed && state.definitions.length === 0);
  if (failed) return <EmptyState icon={CloudOff}>{t("errors.loadEvents")}</EmptyState>;
  if (events.length === 0) return <EmptyState icon={SearchX}>{t("filters.empty")}</EmptyState>;
  if (style === "grouped") return <GroupedList events={events} />;
  const [Row, rows] =
    style === "compact" ? [CompactRow, events.toSorted(compareEventsCompact)] : [ComfortableCard, events];
  return <DrawnRows events={rows} Row={Row} />;
}

export function EventsListPanel() {
  const expanded = useWorkspace((state) => state.listExpanded);
  const loading = useWorkspace((state) => state.loading);
  const events = useFilteredEvents();

  return (
    <section id={listPanelId} className="panel events-list-panel" aria-label={t("header.title")}>
      <div className="events-list-header">
        {expanded && (
          <>
            <h3>{t("header.title")}</h3>
            <Badge color="gray" label={loading ? t("header.countLoading") : formatLocalNumber(events.length)} />
          </>
        )}
        <IconButton
          variant="ghost"
          size="small"
          icon={expanded ? PanelLeftClose : PanelLeftOpen}
          label={t(expanded ? "list.collapse" : "list.expand")}
          aria-expanded={expanded}
          aria-controls={listPanelId}
          onClick={() => useWorkspace.setState({ listExpanded: !expanded })}
        />
      </div>
      {expanded && (
        <>
          <ListFilters disabled={loading} />
          {loading ? (
            <LoadingList />
          ) : (
            <div className="events-list-scroller">
              <StyledList events={events} />
            </div>
          )}
        </>
      )}
    </section>
  );
}
