import { commandClient, isNotFoundError } from "../bridge";
import type { ServerToolsPartner } from "../runtime";
import { createServerStore, grants, type Session } from "../shell";
import { isScheduledTaskRecord, readTask, type Task } from "./tasks";

type Change = (tasks: Task[]) => Task[];

interface TaskListState {
  /** In the server's order. */
  scheduledTasks: Task[];
  /** For each load under way, the changes that its answer may be too old to hold. */
  missedByLoads: Set<Change[]>;
}

export const useTaskList = createServerStore<TaskListState>(() => ({ scheduledTasks: [], missedByLoads: new Set() }));

function changeTasks(change: Change) {
  const { scheduledTasks, missedByLoads } = useTaskList.getState();
  for (const missed of missedByLoads) missed.push(change);
  useTaskList.setState({ scheduledTasks: change(scheduledTasks) });
}

/** Replaces the entry in place. Only a task that the list does not hold goes to `end`. */
export function upsertTask(task: Task, end: "head" | "tail", replacedId: unknown = task.id) {
  changeTasks((tasks) => {
    const held = tasks.find(({ id }) => id === replacedId || id === task.id);
    if (held) return tasks.map((other) => (other === held ? task : other));
    return end === "head" ? [task, ...tasks] : [...tasks, task];
  });
}

export const removeTask = (taskId: unknown) => changeTasks((tasks) => tasks.filter(({ id }) => id !== taskId));

export function applyScheduledTaskChanged({ taskId, task }: Record<string, unknown>) {
  if (task === undefined) removeTask(taskId);
  else if (isScheduledTaskRecord(task)) upsertTask(readTask(task), "tail", taskId);
}

export async function loadTasks({ profile, accessToken }: Session) {
  const { missedByLoads } = useTaskList.getState();
  const missed: Change[] = [];
  missedByLoads.add(missed);
  try {
    const loaded: Task[] = (await commandClient.listScheduledTasks(profile, accessToken)).filter(isScheduledTaskRecord);
    useTaskList.setState({ scheduledTasks: missed.reduce((tasks, change) => change(tasks), loaded) });
  } finally {
    missedByLoads.delete(missed);
  }
}

/** The tasks never fail the load of the server's tools. An older server has no scheduler at all. */
export const scheduleTools: ServerToolsPartner = {
  async afterSnapshot({ session }) {
    try {
      if (grants(session.permissions, "scheduler.view")) await loadTasks(session);
    } catch (failure) {
      if (!isNotFoundError(failure)) console.error("Failed to load scheduled tasks:", failure);
    }
  },
};
