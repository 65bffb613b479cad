import { type KeyboardEvent, type PointerEvent, useEffect, useLayoutEffect, useRef, useState } from "react";
import { useClientSettings } from "../../shell";
import { t } from "../texts";
import { updateEventPreference } from "../workspace/preferences";
import { useWorkspace } from "../workspace/store";
import { EventsListPanel, listPanelId } from "./EventsListPanel";
import { clampWidth, listWidthBounds, widthAfterKey } from "./width";
import "./list.css";

type Drag = { pointerId: number; startX: number; startWidth: number; width: number };

const panel = <EventsListPanel />;

const storeWidth = (width: number) => updateEventPreference("eventsListPanelWidth", width);

/** The list at its width, and the splitter that changes it. In a narrow window the style sheet hides the splitter. */
export function EventsListColumn({ neighbourId }: { neighbourId: string }) {
  const expanded = useWorkspace((state) => state.listExpanded);
  const storedWidth = useClientSettings((settings) => settings.eventsListPanelWidth);
  const column = useRef<HTMLDivElement>(null);
  const [areaWidth, setAreaWidth] = useState(0);
  const [drag, setDrag] = useState<Drag | null>(null);
  const bounds = listWidthBounds(areaWidth);
  const width = clampWidth(drag?.width ?? storedWidth, bounds);
  const dragging = drag !== null;

  useLayoutEffect(() => {
    const measure = () => setAreaWidth(column.current?.parentElement?.clientWidth ?? 0);
    measure();
    window.addEventListener("resize", measure);
    return () => window.removeEventListener("resize", measure);
  }, []);

  useEffect(() => {
    if (!dragging) return;
    document.body.classList.add("events-splitter-resizing");
    return () => document.body.classList.remove("events-splitter-resizing");
  }, [dragging]);

  function startDrag(event: PointerEvent) {
    if (event.button !== 0) return;
    event.preventDefault();
    event.currentTarget.setPointerCapture(event.pointerId);
    setDrag({ pointerId: event.pointerId, startX: event.clientX, startWidth: width, width });
  }

  function moveDrag({ pointerId, clientX }: PointerEvent) {
    if (drag?.pointerId === pointerId) setDrag({ ...drag, width: drag.startWidth + clientX - drag.startX });
  }

  function endDrag({ pointerId }: PointerEvent) {
    if (drag?.pointerId !== pointerId) return;
    setDrag(null);
    storeWidth(width);
  }

  function moveByKey(event: KeyboardEvent) {
    const next = widthAfterKey(event.key, width, bounds);
    if (next === undefined) return;
    event.preventDefault();
    storeWidth(next);
  }

  return (
    <>
      <div ref={column} className="events-list-column" data-expanded={expanded} style={expanded ? { width } : {}}>
        {panel}
      </div>
      {expanded && (
        // biome-ignore lint/a11y/useSemanticElements: a rule cannot hold the grip
        <div
          role="separator"
          tabIndex={0}
          className="events-splitter"
          aria-label={t("tooltips.resizeList")}
          aria-orientation="vertical"
          aria-controls={`${listPanelId} ${neighbourId}`}
          aria-valuemin={bounds.min}
          aria-valuemax={bounds.max}
          aria-valuenow={width}
          onPointerDown={startDrag}
          onPointerMove={moveDrag}
          onLostPointerCapture={endDrag}
          onKeyDown={moveByKey}
        />
      )}
    </>
  );
}
