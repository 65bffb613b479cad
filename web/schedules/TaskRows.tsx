import { CalendarOff, CloudOff, X } from "lucide-react";
import { Button, classNames, EmptyState, LoadingState, Pill, useBusy, useDrawnCount } from "../shell";
import { taskOccursOn } from "./calendar";
import { draftOf } from "./draft";
import { replaceDraft, setDayFilter, useSchedulesPage } from "./store";
import { useTaskList } from "./taskList";
import { badgeOf, formatNextRun, type Task } from "./tasks";

function TaskRow({ task }: { task: Task }) {
  const selected = useSchedulesPage((state) => state.draft?.id === task.id);
  const caption = [!task.enabled && "Disabled", task.nextRunAt && formatNextRun(task.nextRunAt)].filter(Boolean);

  return (
    <li>
      <button
        type="button"
        className={classNames("record-item schedule-task", selected && "active")}
        aria-current={selected}
        data-enabled={task.enabled}
        data-type={task.recurrence?.type}
        onClick={() => replaceDraft(draftOf(task))}
      >
        <span className="schedule-task-title">
          <strong className="truncate" title={task.name}>
            <bdi>{task.name}</bdi>
          </strong>
          <Pill tone="info">{badgeOf(task)}</Pill>
        </span>
        {caption.length > 0 && <span className="muted small truncate">{caption.join(" · ")}</span>}
      </button>
    </li>
  );
}

function TaskList({ tasks, dayFilter }: { tasks: Task[]; dayFilter: string | null }) {
  // A server may keep thousands of tasks. The list scrolls itself, so its mark is an item of its own.
  const { count, end } = useDrawnCount<HTMLLIElement>(tasks.length, { first: 20, further: 40, since: dayFilter });
  return (
    <ul className="record-list schedule-tasks" aria-label="Tasks">
      {tasks.slice(0, count).map((task) => (
        <TaskRow key={task.id} task={task} />
      ))}
      {count < tasks.length && <li ref={end} className="drawn-list-end-item" aria-hidden />}
    </ul>
  );
}

/** Once a load of the visit has ended, a reload (a new token, the end of an outage) keeps the list and its focus. */
interface RowsProps {
  listed: boolean;
}

function Rows({ dayFilter, listed }: RowsProps & { dayFilter: string | null }) {
  const tasks = useTaskList((state) => state.scheduledTasks);
  const loading = useBusy("schedules-load") && (!listed || tasks.length === 0);
  // The page says why above; the list only must not claim that there are none.
  const failed = useSchedulesPage((state) => state.loadError !== null) && tasks.length === 0;
  const shown = dayFilter ? tasks.filter((task) => taskOccursOn(task, dayFilter)) : tasks;

  if (loading) return <LoadingState>Loading...</LoadingState>;
  if (failed) return <EmptyState icon={CloudOff}>The tasks could not be loaded.</EmptyState>;
  if (shown.length === 0) {
    return (
      <EmptyState icon={CalendarOff}>
        {dayFilter ? "No tasks scheduled for this day." : "No scheduled tasks yet."}
      </EmptyState>
    );
  }
  return <TaskList tasks={shown} dayFilter={dayFilter} />;
}

export function TaskRows({ listed }: RowsProps) {
  const dayFilter = useSchedulesPage((state) => state.dayFilter);
  return (
    <>
      <div className="schedule-tasks-header">
        <h3>Tasks</h3>
        {dayFilter && (
          <Button variant="ghost" size="small" icon={X} accent="muted" onClick={() => setDayFilter(null)}>
            Clear Filter
          </Button>
        )}
      </div>
      <Rows dayFilter={dayFilter} listed={listed} />
    </>
  );
}
