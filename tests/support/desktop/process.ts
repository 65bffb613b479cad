import { spawn } from "node:child_process";

export type Environment = Record<string, string | undefined>;

/** A program that runs beside a test. It ends with this process at the latest, however that ends. */
export class BackgroundProcess {
  /** Resolves with the exit code, or with the name of the signal that ended it. */
  readonly exited: Promise<number | string>;
  stdout = "";
  stderr = "";

  readonly #child;

  constructor(
    readonly program: string,
    args: string[],
    env: Environment,
    input = "",
  ) {
    this.#child = spawn("setpriv", ["--pdeathsig", "TERM", program, ...args], { cwd: env.HOME, env });
    // A program that ends without reading its input is reported by its exit, not by the broken pipe.
    this.#child.stdin.on("error", () => {}).end(input);
    for (const stream of ["stdout", "stderr"] as const) {
      this.#child[stream].setEncoding("utf8").on("data", (chunk: string) => {
        this[stream] += chunk;
      });
    }
    this.exited = new Promise((resolve, reject) => {
      this.#child.on("error", reject).on("exit", (code, signal) => resolve(code ?? String(signal)));
    });
  }

  get pid() {
    return Number(this.#child.pid);
  }

  /** For a wait that depends on this program: fails it at once, and with the reason. */
  assertRunning() {
    const end = this.#child.exitCode ?? this.#child.signalCode;
    if (end !== null) throw new Error(`${this.program} ended with ${end}.\n${this.stderr}`);
  }

  /** Suspends the program, as if it hung, until it is thawed or stopped. */
  freeze() {
    this.#child.kill("SIGSTOP");
  }

  thaw() {
    this.#child.kill("SIGCONT");
  }

  async stop() {
    this.#child.kill();
    this.#child.kill("SIGCONT");
    await this.exited;
  }
}
