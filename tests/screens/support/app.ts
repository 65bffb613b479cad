import { join } from "node:path";
import { AxeBuilder } from "@axe-core/playwright";
import { expect, type Page } from "@playwright/test";
import type { StandIn } from "../../../tools/stand-in-server";
import type { ClientSettings, ConnectionProfile } from "../../../web/bridge/records.generated";
import type { Headless } from "../../support/headless";
import { origin } from "./host";
import { unstyledClasses } from "./sheets";

interface Credentials {
  username: string;
  password: string;
}

/**
 * Runs in the page. Points at each toast as it appears, which stops its clock: a stalled machine cannot miss it, and a
 * wrong one cannot pass by expiring. A toast therefore stays until it is dismissed.
 */
export function holdToasts() {
  const pointedAt = new WeakSet<Element>();
  new MutationObserver(() => {
    const toast = document.querySelector(".notification-toast");
    if (!toast || pointedAt.has(toast)) return;
    pointedAt.add(toast);
    // As a pointer that comes onto it: over, which bubbles, then enter, which does not.
    toast.dispatchEvent(new PointerEvent("pointerover", { bubbles: true }));
    toast.dispatchEvent(new PointerEvent("pointerenter"));
  }).observe(document, { childList: true, subtree: true });
}

/** The user interface as its user meets it. */
export class App {
  /** What the page has written to its console as errors, and what it has thrown, less what the test expects. */
  readonly unexpectedErrors: string[] = [];
  readonly #expectedErrors: RegExp[] = [];

  constructor(
    readonly page: Page,
    private readonly client: Headless,
    private readonly server: StandIn,
  ) {
    const note = (text: string) => {
      if (!this.#expectedErrors.some((pattern) => pattern.test(text))) this.unexpectedErrors.push(text);
    };
    page.on("console", (message) => message.type() === "error" && note(message.text()));
    page.on("pageerror", (error) => note(error.stack ?? error.message));
  }

  get toast() {
    return this.page.getByRole("region", { name: "System notifications" });
  }

  get banner() {
    return this.page.locator(".status-banner");
  }

  get dialog() {
    return this.page.getByRole("dialog");
  }

  button(name: string | RegExp) {
    return this.page.getByRole("button", { name, exact: true });
  }

  field(label: string) {
    return this.page.getByLabel(label, { exact: true });
  }

  /** Picks an option of the drop-down with this label. */
  async choose(label: string, option: string) {
    await this.page.getByRole("combobox", { name: label, exact: true }).click();
    await this.page
      .getByRole("option")
      .filter({ has: this.page.getByText(option, { exact: true }) })
      .click();
  }

  allowConsoleError(pattern: RegExp) {
    this.#expectedErrors.push(pattern);
  }

  async storeSettings(changes: Partial<ClientSettings>) {
    const { load_client_settings, save_client_settings } = this.client.commands;
    await save_client_settings({ ...(await load_client_settings()), ...changes });
  }

  /** Starts the page, with `profile` saved and selected if one is given. */
  async start(profile?: ConnectionProfile) {
    if (profile) {
      await this.client.commands.save_connection_profile(profile);
      await this.client.commands.save_last_selected_profile_id(profile.id);
    }
    await this.page.goto(origin);
  }

  /** Starts the page with a saved session, and leaves it on `route`: tools loaded, stream connected, no toast. */
  async signIn(route?: string, { username, password }: Credentials = this.server.owner) {
    await this.client.commands.login_owner(this.server.profile, username, password);
    await this.start(this.server.profile);
    await this.expectToast("Operator session restored.");
    await this.dismissToast();
    await this.server.stream.connected();
    if (route) await this.goTo(route);
  }

  /** After a lost session: dismisses its notice, picks the profile again on Server Profiles and signs in there. */
  async signInAgain({ username, password }: Credentials = this.server.owner) {
    await this.dismissToast();
    await this.goTo("profiles");
    await this.page.locator(".profile-item").click();
    await this.field("Operator username").fill(username);
    await this.field("Operator password").fill(password);
    await this.button("Sign in").click();
  }

  async goTo(route: string) {
    await this.page.evaluate((hash) => location.assign(hash), `#/${route}`);
    await this.expectRoute(route);
  }

  async expectRoute(route: string) {
    await expect(this.page).toHaveURL(`${origin}/#/${route}`);
  }

  /** A notification in any tone but that of a failure. */
  async expectToast(text: string | RegExp) {
    await expect(this.toast.getByRole("status")).toContainText(text);
  }

  async expectErrorToast(text: string | RegExp) {
    await expect(this.toast.getByRole("alert")).toContainText(text);
  }

  async dismissToast() {
    // Not a click, which would take the focus and leave the pointer where its moving on releases the next toast.
    await this.toast.getByRole("button").evaluateAll((buttons: HTMLElement[]) => buttons[0]?.click());
  }

  /** With TARN_SCREENSHOTS naming a folder, saves what is on show there at the sizes of a large and a small window. */
  async saveScreenshots(name: string) {
    const folder = process.env.TARN_SCREENSHOTS;
    if (!folder) return;
    const size = this.page.viewportSize();
    for (const [width, height] of [
      [1280, 860],
      [1080, 720],
    ] as const) {
      await this.page.setViewportSize({ width, height });
      await this.page.screenshot({ path: join(folder, `${name}-${width}x${height}.png`) });
    }
    if (size) await this.page.setViewportSize(size);
  }

  /**
   * Focuses the last of the `focusable` entries drawn, as a Tab does, and counts them again before the page can show a
   * frame: the next key may come before that, so the entries after it must be drawn by then.
   */
  focusLastDrawn(focusable: string) {
    return this.page.evaluate(async (selector) => {
      const drawn = () => document.querySelectorAll<HTMLElement>(selector);
      const before = drawn().length;
      drawn()[before - 1]?.focus();
      for (let turn = 0; turn < 10; turn++) await Promise.resolve();
      return { before, after: drawn().length };
    }, focusable);
  }

  /** What is on show has its rules, no serious accessibility fault, and fits the width of the smallest window. */
  async expectWellFormed() {
    expect(await unstyledClasses(this.page)).toEqual([]);
    const size = this.page.viewportSize();
    await this.page.setViewportSize({ width: 1080, height: 720 });
    const overflowing = this.page.locator("html, .app-shell-main, .modal-body");
    await expect
      .poll(() => overflowing.evaluateAll((all) => all.filter((box) => box.scrollWidth > box.clientWidth).length))
      .toBe(0);
    if (size) await this.page.setViewportSize(size);

    // Colours in mid-transition would be judged for their contrast.
    await this.page.evaluate(() => {
      for (const animation of document.getAnimations())
        if (animation.effect?.getTiming().iterations !== Number.POSITIVE_INFINITY) animation.finish();
    });
    const { violations } = await new AxeBuilder({ page: this.page }).setLegacyMode().analyze();
    const serious = violations.filter(({ impact }) => impact === "serious" || impact === "critical");
    expect(serious.flatMap(({ help, nodes }) => nodes.map(({ html }) => `${help}: ${html}`))).toEqual([]);
  }
}
