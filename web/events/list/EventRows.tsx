import { memo, type ReactNode } from "react";
import { classNames, Tooltip } from "../../shell";
import type { EventDefinition } from "../api/records";
import {
  eventInlineSummary,
  eventStatusPill,
  eventStatusTooltip,
  recentRunIndicator,
  retiredBadge,
  sourceBadge,
  statusBadge,
  unknownTypeBadge,
} from "../badges";
import { allEventsCategory, eventCategoryLabel } from "../categories";
import { Badge } from "../controls/Badge";
import { formatLocalNumber } from "../format";
import { t } from "../texts";
import { selectDefinition } from "../workspace/editing";
import { selectedId, useWorkspace } from "../workspace/store";
import { eventTypeLabel } from "./arrangement";
import "./rows.css";

type RowProps = { definition: EventDefinition };

/** Scrolls the list alone: `scrollIntoView` would also move the page, away from the editor. */
function revealInList(row: HTMLElement | null) {
  const list = row?.closest(".events-list-scroller");
  if (!row || !list) return;
  const [own, view] = [row.getBoundingClientRect(), list.getBoundingClientRect()];
  list.scrollTop += Math.min(own.top - view.top, Math.max(own.bottom - view.bottom, 0));
}

function Row(props: RowProps & { className: string; whenSelected?: ReactNode; children: ReactNode }) {
  const { id } = props.definition;
  const selected = useWorkspace((state) => selectedId(state) === id);
  return (
    <button
      ref={selected ? revealInList : undefined}
      type="button"
      className={classNames("record-item events-row", props.className, selected && "active")}
      aria-current={selected}
      onClick={() => selectDefinition(id)}
    >
      {props.children}
      {selected && props.whenSelected}
    </button>
  );
}

function OrderBadge({ definition }: RowProps) {
  const order = formatLocalNumber(definition.order);
  const color = definition.eventTypeExists ? "gray" : "red";
  return <Badge label={`#${order}`} color={color} tooltip={t("list.executionOrder", { order })} />;
}

function CategoryBadge({ definition }: RowProps) {
  const label = eventCategoryLabel(definition.eventTypeCategory) ?? t("tooltips.unknown");
  const category = label === allEventsCategory ? t("reference.categories.all") : label;
  return <Badge label={category} color="blue" tooltip={t("list.itemCategory", { category })} />;
}

export const CompactRow = memo(({ definition }: RowProps) => (
  <Row definition={definition} className="events-row-compact">
    <strong className="truncate">{definition.name}</strong>
  </Row>
));

export const ComfortableCard = memo(({ definition }: RowProps) => (
  <Row definition={definition} className="events-row-comfortable">
    <span className="events-row-line">
      <span className="events-row-title">
        <strong className="truncate">{definition.name}</strong>
        <span className="truncate muted small">{eventTypeLabel(definition)}</span>
      </span>
      <OrderBadge definition={definition} />
    </span>
    <span className="event-badges">
      <Badge {...statusBadge(definition)} tooltip={eventStatusTooltip(definition)} />
      <CategoryBadge definition={definition} />
      <Badge {...sourceBadge(definition)} />
      {definition.retiredUnsupported && <Badge {...retiredBadge()} />}
      {!definition.eventTypeExists && <Badge {...unknownTypeBadge()} />}
    </span>
    {definition.description && <span className="events-row-description muted small">{definition.description}</span>}
  </Row>
));

export const GroupedCard = memo(({ definition }: RowProps) => {
  const lastRun = recentRunIndicator(definition);
  const summary = <span className="truncate muted small">{eventInlineSummary(definition)}</span>;
  return (
    <Row definition={definition} className="events-row-grouped" whenSelected={summary}>
      <span className="events-row-line">
        <strong className="truncate">{definition.name}</strong>
        {lastRun && (
          <Tooltip label={lastRun.tooltip}>
            <span role="img" className={`events-run-dot event-color-${lastRun.color}`} aria-label={lastRun.label} />
          </Tooltip>
        )}
        <OrderBadge definition={definition} />
      </span>
      <span className="events-row-line">
        <span className="truncate muted small">{eventTypeLabel(definition)}</span>
        <Badge {...eventStatusPill(definition)} />
      </span>
    </Row>
  );
});
