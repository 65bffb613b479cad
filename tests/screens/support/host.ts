import { join } from "node:path";
import type { Page } from "@playwright/test";
import type { AppEvent } from "../../../web/bridge/host";
import type { Headless } from "../../support/headless";

export const builtPage = join(import.meta.dirname, "../../../.cache/screens-page");

/** Never resolved: the test answers every request to it. Secure, as the window's own origin is. */
export const origin = "https://tarn.localhost";

type Outcome = { result: unknown } | { failure: unknown };

declare global {
  function tarnTestInvoke(command: string, args: object): Promise<Outcome>;
}

/** Runs in the page. A rejection has to cross as a value, or Playwright would wrap its text in an `Error`. */
function installBridge() {
  globalThis.__TARN_BRIDGE__ = {
    async invoke(command, args) {
      const outcome = await tarnTestInvoke(command, JSON.parse(JSON.stringify(args)));
      if ("failure" in outcome) throw outcome.failure;
      return outcome.result;
    },
  };
}

/** Stands in for the window: serves the built page, and pipes its bridge to a `tarn-headless`. */
export class Host {
  /** Every call that the page has made, in order. */
  readonly calls: { command: string; args: Record<string, unknown> }[] = [];
  /** The events that the page has been handed, in order. */
  readonly delivered: AppEvent[] = [];
  readonly #dialogAnswers: unknown[] = [];
  readonly #answers: Promise<unknown>[] = [];
  readonly #held = new Map<string, Promise<void>>();

  constructor(
    private readonly page: Page,
    private readonly client: Headless,
  ) {}

  async attach() {
    await this.page.route(`${origin}/**`, (route) => {
      const { pathname } = new URL(route.request().url());
      return route.fulfill({ path: join(builtPage, pathname === "/" ? "index.html" : pathname) });
    });
    await this.page.exposeFunction("tarnTestInvoke", (command: string, args: Record<string, unknown>) =>
      this.#invoke(command, args).then(
        (result) => ({ result }),
        (failure: unknown) => ({ failure }),
      ),
    );
    await this.page.addInitScript(installBridge);
    this.#forwardEvents();
  }

  /** Gives the next native dialog its answer: a path or null for a picker, true or false for a confirmation. */
  answerNextDialog(answer: string | boolean | null | Promise<string | boolean | null>) {
    this.#dialogAnswers.push(answer);
  }

  /** Keeps the calls of `command` from the native side, as a slow disk would, until the returned function is called. */
  hold(command: string) {
    let release = () => {};
    this.#held.set(command, new Promise((resolve) => (release = resolve)));
    return () => {
      this.#held.delete(command);
      release();
    };
  }

  /** The arguments of each call so far of one command, or of one operation such as "plugin:dialog|message". */
  callsOf(command: string) {
    return this.calls.filter((call) => call.command === command).map((call) => call.args);
  }

  /** Waits until the page has the answer to each call so far, and has run what follows from it in the same task. */
  async answered() {
    await Promise.allSettled(this.#answers);
    // The answer reaches the page before this, and its awaits end before the page takes this up.
    await this.page.evaluate(() => {});
  }

  /** Waits until the page has the answer to each call so far, and has drawn what follows from it, if anything. */
  async settled() {
    await this.answered();
    await this.page.evaluate(async () => {
      for (let frame = 0; frame < 3; frame++) await new Promise(requestAnimationFrame);
    });
  }

  async #invoke(command: string, args: Record<string, unknown>) {
    this.calls.push({ command, args });
    if (command.startsWith("plugin:dialog|")) {
      if (this.#dialogAnswers.length > 0) return this.#dialogAnswers.shift();
      await this.page.evaluate((text) => console.error(text), `Unexpected dialog: ${JSON.stringify(args)}`);
      return null;
    }
    // These would start a program on the desktop of whoever runs the tests.
    if (command === "open_external_url" || command === "open_local_path") return null;
    const answer = Promise.resolve(this.#held.get(command)).then(() => this.client.call(command, args));
    this.#answers.push(answer);
    return answer;
  }

  #forwardEvents() {
    const burst: AppEvent[] = [];
    const deliver = () => {
      const events = burst.splice(0);
      return (
        this.page
          .evaluate((text) => globalThis.__TARN_BRIDGE__?.onEvents?.(JSON.parse(text)), JSON.stringify(events))
          .then(() => this.delivered.push(...events))
          // The page may be reloading or closed. An event is lost then, as it would be in the window.
          .catch(() => {})
      );
    };
    this.client.onEvent((event) => {
      if (burst.push(event) === 1) queueMicrotask(deliver);
    });
  }
}
