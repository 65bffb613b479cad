import { type ComponentType, useMemo } from "react";
import { useDrawnCount } from "../../shell";
import type { EventDefinition } from "../api/records";
import { selectedId, useWorkspace } from "../workspace/store";

interface DrawnRowsProps {
  events: EventDefinition[];
  Row: ComponentType<{ definition: EventDefinition }>;
}

/**
 * The rows of a list of events, drawn in parts: a server may keep thousands of events, and a card holds some twenty
 * elements. The chosen event is drawn wherever it stands, so that the list can show it.
 */
export function DrawnRows({ events, Row }: DrawnRowsProps) {
  const { count, end } = useDrawnCount(events.length, { first: 20, further: 40 });
  const chosen = useWorkspace(selectedId);
  const chosenAt = useMemo(() => events.findIndex(({ id }) => id === chosen), [events, chosen]);
  const drawn = Math.max(count, chosenAt + 1);

  return (
    <div className="events-rows drawn-list">
      {events.slice(0, drawn).map((definition) => (
        <Row key={definition.id} definition={definition} />
      ))}
      {drawn < events.length && <div ref={end} className="drawn-list-end" />}
    </div>
  );
}
