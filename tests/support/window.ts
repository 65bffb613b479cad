import { readFileSync } from "node:fs";
import { Builder, type WebDriver } from "selenium-webdriver";
import type { Desktop } from "./desktop/desktop";
import { Dialog } from "./desktop/dialog";
import { NativeWindow, type Size } from "./desktop/native-window";
import type { BackgroundProcess } from "./desktop/process";
import { builtProgram } from "./programs";
import { until } from "./until";

export { Desktop, type DesktopOptions } from "./desktop/desktop";
export { NativeWindow } from "./desktop/native-window";

/** Looks into the kernel's table, because a trial connection would count as the program's client. */
function waitUntilListening(program: BackgroundProcess, { host, port }: { host: string; port: number }) {
  const address = Buffer.from(host.split(".").map(Number).reverse()).toString("hex");
  const row = new RegExp(`${address}:${port.toString(16).padStart(4, "0")} 0+:0+ 0A`, "i");
  return until(
    `${program.program} to listen`,
    () => program.assertRunning() ?? row.test(readFileSync("/proc/net/tcp", "utf8")),
  );
}

/** The real window, `tarn-client-driven`, under WebDriver. It ends with its desktop at the latest. */
export class ClientWindow {
  private constructor(
    readonly desktop: Desktop,
    readonly process: BackgroundProcess,
    /** The page. */
    readonly driver: WebDriver,
    /** The window around it. */
    readonly frame: NativeWindow,
  ) {}

  /** Resolves when the page has loaded. A desktop shows one client at a time. */
  static async open(desktop: Desktop) {
    // The client is started here and not by the driver, so that its exit code and its output can be seen.
    const [inspector, webDriver] = [desktop.reserveAddress(), desktop.reserveAddress()];
    const target = `${inspector.host}:${inspector.port}`;
    const client = desktop.launch(builtProgram("tarn-client-driven"), [], { WEBKIT_INSPECTOR_SERVER: target });
    const server = desktop.launch("WebKitWebDriver", [
      `--host=${webDriver.host}`,
      `--port=${webDriver.port}`,
      `--target=${target}`,
    ]);
    await Promise.all([waitUntilListening(client, inspector), waitUntilListening(server, webDriver)]);
    const frame = await until("the window", async () => client.assertRunning() ?? (await NativeWindow.all(desktop))[0]);

    const driver = await new Builder()
      .disableEnvironmentOverrides()
      .usingServer(`http://${webDriver.host}:${webDriver.port}`)
      .withCapabilities({ browserName: "tarn-client", timeouts: { script: null } })
      .build();
    const window = new ClientWindow(desktop, client, driver, frame);
    await window.waitFor("location.protocol === 'tarn:' && document.readyState === 'complete'");
    return window;
  }

  /** The value of a script expression, awaited. `arguments` holds the further values. */
  evaluate<Value = unknown>(expression: string, ...values: unknown[]): Promise<Value> {
    return this.driver.executeScript<Value>(`return (${expression});`, ...values);
  }

  /** Waits until a script expression is truthy, and returns its value. */
  waitFor<Value = unknown>(expression: string, ...values: unknown[]) {
    return until(expression, () => this.evaluate<Value>(expression, ...values));
  }

  /**
   * Starts a call as the page would, and returns the function that waits for its outcome. The driver does one thing at
   * a time, so a call that opens a dialog must not be awaited inside it.
   */
  async begin<Result = unknown>(command: string, args: object = {}): Promise<() => Promise<Result>> {
    const index = await this.evaluate<number>(
      `(globalThis.outcomes ??= []).push(__TARN_BRIDGE__.invoke(arguments[0], JSON.parse(arguments[1]))
        .then((result) => JSON.stringify({ result }), (failure) => JSON.stringify({ failure }))) - 1`,
      command,
      JSON.stringify(args),
    );
    return async () => {
      const outcome = JSON.parse(await this.evaluate<string>("outcomes[arguments[0]]", index));
      if ("failure" in outcome) throw outcome.failure;
      return outcome.result;
    };
  }

  /** Calls a command or a framework operation. As on the page, a failure rejects with a plain string. */
  async call<Result = unknown>(command: string, args: object = {}) {
    return (await this.begin<Result>(command, args))();
  }

  /**
   * Stops the page's process, so that the page takes nothing, runs nothing and answers nothing, until the function
   * returned is called. The window's own process runs on.
   */
  async freezePage() {
    const page = Number(await this.desktop.run("pgrep", "--parent", this.process.pid, "WebKitWebProces"));
    process.kill(page, "SIGSTOP");
    return () => process.kill(page, "SIGCONT");
  }

  /** Waits for a native dialog. */
  dialog() {
    return Dialog.shownOn(this.desktop);
  }

  /** Resolves when the page has been laid out at that size. */
  async resize(size: Size) {
    await this.frame.requestSize(size);
    await this.waitFor(`innerWidth === ${size.width} && innerHeight === ${size.height}`);
  }

  /** Closes the window as its user would, and returns the exit code. */
  async close() {
    await this.frame.close();
    return this.process.exited;
  }
}
