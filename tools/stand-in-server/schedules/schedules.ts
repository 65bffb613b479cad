import { timestamp } from "../core/clock";
import type { Actor, Hub } from "../core/hub";
import { findById } from "../core/router";
import type { ScheduledTask, ScheduledTaskListResponse, ScheduledTaskRecurrence } from "../records";
import { nextRun } from "./next-run";

type TaskFields = Partial<Omit<ScheduledTask, "recurrence">> & { recurrence?: Partial<ScheduledTaskRecurrence> };

/** The scheduled tasks. Their runs are planned and recorded, but no script is executed. */
export class Schedules {
  tasks: ScheduledTask[] = [];

  constructor(private readonly hub: Hub) {
    const { router } = hub;
    const find = (id: string) => findById(this.tasks, id, "scheduled_task_not_found");
    router.add("GET /api/scheduler/tasks", "scheduler.view", (): ScheduledTaskListResponse => ({ tasks: this.tasks }));
    router.add<TaskFields>("POST /api/scheduler/tasks", "scheduler.manage", ({ user, body }) =>
      this.changed(user, "Created", this.add(body)),
    );
    router.add<TaskFields>("PUT /api/scheduler/tasks/:id", "scheduler.manage", ({ user, id, body }) => {
      const task = find(id);
      return this.changed(user, "Updated", Object.assign(task, planned({ ...task, ...body, updatedAt: timestamp() })));
    });
    router.add("POST /api/scheduler/tasks/:id/run", "scheduler.manage", ({ user, id }) => this.run(find(id), user));
    router.add("DELETE /api/scheduler/tasks/:id", "scheduler.manage", ({ user, id }) => {
      const task = find(id);
      this.tasks = this.tasks.filter((other) => other !== task);
      this.audit(user, "Deleted", task);
      hub.emit({ type: "scheduler.task_changed", taskId: id });
    });
  }

  /** An enabled task that runs daily at 03:00 UTC, unless the fields say otherwise. Sends no event. */
  add(fields: TaskFields): ScheduledTask {
    const task = planned({ id: this.hub.newId("task"), ...fields });
    this.tasks.push(task);
    return task;
  }

  run(task: ScheduledTask, actor: Actor = null) {
    const enabled = task.enabled && (actor !== null || task.recurrence.type !== "once");
    Object.assign(task, planned({ ...task, enabled, lastRunAt: timestamp(), lastRunResult: "succeeded" }));
    this.hub.emit({ type: "scheduled_task_executed", taskId: task.id });
    return this.changed(actor, "Ran", task);
  }

  private changed(actor: Actor, verb: string, task: ScheduledTask) {
    this.audit(actor, verb, task);
    this.hub.emit({ type: "scheduler.task_changed", taskId: task.id, task });
    return { task };
  }

  private audit(actor: Actor, verb: string, { id, name }: ScheduledTask): void {
    const action = `scheduler.task_${verb.toLowerCase()}`;
    this.hub.audit({ actor, action, summary: `${verb} the scheduled task ${name}.`, target: id });
  }
}

function planned(fields: TaskFields & { id: string }): ScheduledTask {
  const daily = { type: "daily", at: "03:00", daysOfWeek: [], dayOfMonth: null, cronExpression: null, timezone: "UTC" };
  const recurrence = { ...daily, ...fields.recurrence };
  const nextRunAt = nextRun(recurrence);
  return {
    name: fields.id,
    description: "",
    script: "",
    scriptVersion: "KV.v1",
    enabled: true,
    lastRunAt: null,
    lastRunResult: "",
    createdAt: timestamp(),
    updatedAt: timestamp(),
    ...fields,
    recurrence,
    nextRunAt: fields.enabled === false ? null : nextRunAt,
  };
}
