import { expect, type Page } from "@playwright/test";
import { test as base } from "../fixtures";
import type { App } from "./app";

/** The events workspace as its user meets it. */
export class EventsScreen {
  private readonly page: Page;

  constructor(private readonly app: App) {
    this.page = app.page;
  }

  get script() {
    return this.page.getByRole("textbox", { name: "Script", exact: true });
  }

  get list() {
    return this.page.locator(".events-list-panel");
  }

  /** The names in the list, from top to bottom. */
  get names() {
    return this.list.locator(".events-row strong");
  }

  get error() {
    return this.page.locator(".events-header").getByRole("alert");
  }

  get info() {
    return this.page.locator(".events-header").getByRole("status");
  }

  /** The tab panel on show. The reference has another inside it. */
  get panel() {
    return this.page.getByRole("tabpanel").first();
  }

  /** A button of the editor's action bar. */
  action(name: string) {
    return this.page.locator(".events-editor-actions").getByRole("button", { name, exact: true });
  }

  tab(name: string) {
    return this.page.getByRole("tab", { name, exact: true });
  }

  row(name: string) {
    return this.list.locator(".events-row").filter({ has: this.page.getByText(name, { exact: true }) });
  }

  /** Signs in and waits for the first load. */
  async open(user?: Parameters<App["signIn"]>[1]) {
    await this.app.signIn("events", user);
    await this.loaded();
  }

  async loaded() {
    await expect(this.app.field("Filter")).toBeEnabled();
  }

  async select(name: string) {
    await this.row(name).click();
    await expect(this.app.field("Event name")).toHaveValue(name);
  }

  /** Adds to the script as a paste would, so that no bracket is closed and no completion opens. */
  async append(text: string) {
    await this.script.press("Control+End");
    await this.page.keyboard.insertText(text);
  }

  async expectScript(text: string) {
    await expect(this.script.locator(".cm-line")).toHaveText(text.split("\n"));
  }

  /** The classes of those boxes whose content is wider than they are. */
  overflowing(selector: string) {
    return this.page
      .locator(selector)
      .evaluateAll((boxes) => boxes.filter((box) => box.scrollWidth > box.clientWidth).map((box) => box.className));
  }

  /** Waits until the action has dealt with its answer. */
  async finished(action: string) {
    await expect(this.action(action)).toBeEnabled();
  }
}

export const test = base.extend<{ events: EventsScreen }>({
  events: ({ app }, use) => use(new EventsScreen(app)),
});

export { expect };
