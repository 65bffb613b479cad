import { ChevronRight, TriangleAlert } from "lucide-react";
import { memo, useLayoutEffect, useMemo } from "react";
import { Tooltip } from "../../shell";
import type { EventDefinition } from "../api/records";
import { countText, formatLocalNumber } from "../format";
import { selectedDefinition, selectedId, useWorkspace } from "../workspace/store";
import { type EventGroup, groupEventsByType, reconcileOpenGroups } from "./arrangement";
import { DrawnRows } from "./DrawnRows";
import { GroupedCard } from "./EventRows";
import { toggleGroup, useListState } from "./store";

const Group = memo(({ group: { key, label, attentionCount, items } }: { group: EventGroup }) => {
  const open = useListState((state) => state.openGroups.includes(key));
  return (
    <section className="events-group">
      <button type="button" className="ghost events-group-header" aria-expanded={open} onClick={() => toggleGroup(key)}>
        <span className="truncate">{label}</span>
        <Tooltip label={countText("groups.eventCountTooltip", items.length)}>
          <span role="img" className="events-chip" aria-label={countText("groups.eventCountAria", items.length)}>
            {formatLocalNumber(items.length)}
          </span>
        </Tooltip>
        {attentionCount > 0 && (
          <Tooltip label={countText("groups.attentionCount", attentionCount)}>
            <span
              role="img"
              className="events-chip event-color-yellow"
              aria-label={countText("groups.warningCountAria", attentionCount)}
            >
              <TriangleAlert size={11} /> {formatLocalNumber(attentionCount)}
            </span>
          </Tooltip>
        )}
        <ChevronRight className="events-group-caret" size={15} aria-hidden />
      </button>
      {open && <DrawnRows events={items} Row={GroupedCard} />}
    </section>
  );
});

export function GroupedList({ events }: { events: EventDefinition[] }) {
  const groups = useMemo(() => groupEventsByType(events), [events]);
  const selection = useWorkspace(selectedId);
  const selectedGroup = useWorkspace((state) => selectedDefinition(state)?.eventTypeKey);

  useLayoutEffect(() => {
    if (selection === null || selectedGroup === undefined) return;
    useListState.setState(({ openGroups }) => ({ openGroups: [...new Set([...openGroups, selectedGroup])] }));
  }, [selection, selectedGroup]);

  useLayoutEffect(() => {
    useListState.setState(({ openGroups }) => ({ openGroups: reconcileOpenGroups(openGroups, groups, selection) }));
  }, [groups, selection]);

  return groups.map((group) => <Group key={group.key} group={group} />);
}
