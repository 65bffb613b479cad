import { ChevronLeft, ChevronRight } from "lucide-react";
import { type KeyboardEvent, useId, useRef, useState } from "react";
import { builtOnFirstUse, IconButton } from "../shell";
import { dayKeyOf, firstOfMonth, monthGrid, taskOccursOn } from "./calendar";
import { setDayFilter, useSchedulesPage, useSelectedTask } from "./store";
import { weekdays } from "./tasks";
import "./calendar.css";

const monthTitle = builtOnFirstUse(() => new Intl.DateTimeFormat(undefined, { month: "long", year: "numeric" }));
const dayName = builtOnFirstUse(() => new Intl.DateTimeFormat(undefined, { dateStyle: "full" }));

const cellsMovedBy: Record<string, number> = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -7, ArrowDown: 7 };

export function MonthCalendar() {
  const titleId = useId();
  const grid = useRef<HTMLFieldSetElement>(null);
  const [month, setMonth] = useState(() => firstOfMonth(new Date()));
  const [lastFocused, setLastFocused] = useState<string | null>(null);
  const dayFilter = useSchedulesPage((state) => state.dayFilter);
  const selectedTask = useSelectedTask();

  const today = dayKeyOf(new Date());
  const days = monthGrid(month).map((date) => ({ date, key: dayKeyOf(date) }));
  // The days are one stop of the Tab key, and the arrow keys move among them.
  const tabStop = [lastFocused, today].find((wanted) => days.some(({ key }) => key === wanted)) ?? dayKeyOf(month);

  function moveFocus(event: KeyboardEvent, cell: number) {
    const cells = cellsMovedBy[event.key];
    if (!cells) return;
    event.preventDefault();
    grid.current?.querySelectorAll("button")[cell + cells]?.focus();
  }

  const turnBy = (months: number) => () => setMonth(firstOfMonth(month, months));

  return (
    <div className="schedule-calendar">
      <div className="schedule-calendar-header">
        <IconButton variant="ghost" size="small" icon={ChevronLeft} label="Previous month" onClick={turnBy(-1)} />
        <h3 id={titleId} aria-live="polite">
          {monthTitle().format(month)}
        </h3>
        <IconButton variant="ghost" size="small" icon={ChevronRight} label="Next month" onClick={turnBy(1)} />
      </div>
      <div className="schedule-weekday-row" aria-hidden>
        {weekdays.map((name) => (
          <span key={name}>{name}</span>
        ))}
      </div>
      <fieldset ref={grid} className="schedule-days" aria-labelledby={titleId}>
        {days.map(({ date, key }, cell) => {
          const runs = selectedTask !== undefined && taskOccursOn(selectedTask, key);
          return (
            <button
              key={key}
              type="button"
              className="schedule-day tabular"
              tabIndex={key === tabStop ? 0 : -1}
              aria-label={`${dayName().format(date)}${runs ? ", task runs" : ""}`}
              aria-pressed={key === dayFilter}
              aria-current={key === today ? "date" : undefined}
              data-outside={date.getMonth() !== month.getMonth()}
              data-runs={runs}
              onClick={() => setDayFilter(key === dayFilter ? null : key)}
              onFocus={() => setLastFocused(key)}
              onKeyDown={(event) => moveFocus(event, cell)}
            >
              {date.getDate()}
            </button>
          );
        })}
      </fieldset>
    </div>
  );
}
