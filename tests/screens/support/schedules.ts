import type { Locator } from "@playwright/test";
import { test as base } from "../fixtures";
import type { App } from "./app";

export const tasksRoute = "/api/scheduler/tasks";

/** The schedules screen as its user meets it. */
class SchedulesScreen {
  readonly rows: Locator;
  readonly names: Locator;
  readonly editor: Locator;
  readonly script: Locator;

  constructor(private readonly app: App) {
    this.rows = app.page.getByRole("list", { name: "Tasks" }).getByRole("button");
    this.names = this.rows.locator("strong");
    this.editor = app.page.getByRole("region", { name: /^(Edit|New) Task$/ });
    this.script = app.field("Script");
  }

  open(name: string) {
    return this.rows.filter({ hasText: name }).click();
  }

  /** Opens a new task that can be saved. */
  async begin(name: string) {
    await this.app.button("New Task").click();
    await this.app.field("Task Name").fill(name);
    await this.script.fill("log(1)");
  }

  async confirmDelete() {
    await this.app.button("Delete").click();
    await this.app.dialog.getByRole("button", { name: "Delete" }).click();
  }
}

export const test = base.extend<{ schedules: SchedulesScreen }>({
  schedules: ({ app }, use) => use(new SchedulesScreen(app)),
});
