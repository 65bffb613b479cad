import { spawn } from "node:child_process";
import { EventEmitter, once } from "node:events";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import identity from "../../config/identity.json" with { type: "json" };
import { type Commands, commandArguments } from "../../web/bridge/commands.generated";
import type { AppEvent } from "../../web/bridge/host";
import { builtProgram } from "./programs";

export interface HeadlessOptions {
  /** Added to an environment that is otherwise bare: it has no proxy, no display and no session bus. */
  env?: Record<string, string>;
  /** The `home` of another instance, to see what it stored. Whoever made the folder removes it. */
  home?: string;
  /** Options of `prlimit`, such as "--nofile=64:4096", for limits that must hold from the program's start. */
  limits?: string[];
  /** In milliseconds, in place of the real waits of the probes, the live stream, the lock on the store and the keyring. */
  timings?: {
    request?: number;
    websocketConnect?: number;
    websocketProbe?: number;
    websocketUnacknowledged?: number;
    firstRetry?: number;
    longestRetry?: number;
    storeLock?: number;
    keyring?: number;
  };
}

/** How the program ended, and what it wrote on standard error. */
export interface Ending {
  exitCode: number | null;
  signalCode: NodeJS.Signals | null;
  report: string;
}

interface PendingCall {
  resolve(result: Buffer): void;
  reject(failure: unknown): void;
}

/**
 * One running `tarn-headless`. As on the page, a command that fails rejects with a plain string; an `Error` means that
 * the program itself has failed.
 */
export class Headless {
  /** The program's home, data and working folder. */
  readonly home: string;
  /** Where the program keeps `profiles.json`. It does not exist until something is saved. */
  readonly dataFolder: string;
  /** Every app event so far, in order. */
  readonly events: AppEvent[] = [];
  /** The commands with the page's own signatures: `client.commands.list_backups(profile, token)`. */
  readonly commands = Object.fromEntries(
    Object.entries<readonly string[]>(commandArguments).map(([command, keys]) => [
      command,
      (...values: unknown[]) => this.call(command, Object.fromEntries(keys.map((key, index) => [key, values[index]]))),
    ]),
  ) as unknown as Commands;

  readonly #process;
  readonly #ownsHome: boolean;
  readonly #emitter = new EventEmitter().setMaxListeners(0);
  readonly #pending = new Map<number, PendingCall>();
  readonly #ending: Promise<Ending>;
  /** Resolves when the program has ended: with an error unless it ended cleanly. */
  readonly #ended: Promise<Error | undefined>;
  #judgedByTest = false;
  #nextId = 1;
  #divertedTo?: (line: string) => void;

  constructor({ env, home, limits, timings = {} }: HeadlessOptions = {}) {
    this.#ownsHome = home === undefined;
    this.home = home ?? mkdtempSync(join(tmpdir(), "tarn-headless-"));
    this.dataFolder = join(this.home, identity.identifier);
    const program = builtProgram("tarn-headless");
    this.#process = spawn(limits ? "prlimit" : program, limits ? [...limits, program] : [], {
      cwd: this.home,
      env: {
        PATH: process.env.PATH,
        HOME: this.home,
        XDG_DATA_HOME: this.home,
        // Without an address, D-Bus would look for the desktop's own bus, and so for the developer's keyring.
        DBUS_SESSION_BUS_ADDRESS: "disabled:",
        ASAN_OPTIONS: process.env.ASAN_OPTIONS,
        LSAN_OPTIONS: process.env.LSAN_OPTIONS,
        UBSAN_OPTIONS: "print_stacktrace=1",
        TARN_TIMINGS: JSON.stringify(timings),
        ...env,
      },
    });
    this.#readLines();
    this.#ending = this.#watchEnding();
    this.#ended = this.#watchExit();
  }

  get pid() {
    return this.#process.pid;
  }

  /** Calls a command with any arguments, well-formed or not. */
  async call<Result = unknown>(command: string, args: object = {}): Promise<Result> {
    return JSON.parse(await this.callRaw(command, args));
  }

  /** Resolves with the very text that the page would get. Arguments given as text or bytes are sent as they stand. */
  async callRaw(command: string, args: object | string | Buffer = {}): Promise<string> {
    return (await this.callForBytes(command, args)).toString();
  }

  /** `callRaw` without the decoding, which for a large result takes Node longer than the command takes the client. */
  callForBytes(command: string, args: object | string | Buffer = {}): Promise<Buffer> {
    const id = this.#nextId++;
    const argsText = typeof args === "string" || Buffer.isBuffer(args) ? args : JSON.stringify(args);
    return new Promise((resolve, reject) => {
      if (!this.#process.stdin.writable) throw new Error(`tarn-headless is no longer there to run ${command}.`);
      this.#pending.set(id, { resolve, reject });
      const line = [`{"id":${id},"command":${JSON.stringify(command)},"args":`, argsText, "}\n"];
      this.#process.stdin.write(Buffer.concat(line.map((part) => Buffer.from(part))));
    });
  }

  /** The text with which the call is rejected. Throws if it succeeds. */
  async failure(command: string, args: object | string | Buffer = {}): Promise<string> {
    let result: string;
    try {
      result = await this.callRaw(command, args);
    } catch (failure) {
      if (typeof failure === "string") return failure;
      throw failure;
    }
    throw new Error(`${command} should have failed, but gave ${result}`);
  }

  /** The payloads so far of one kind of app event. */
  payloads<Payload = unknown>(event: string): Payload[] {
    return this.events.filter((each) => each.event === event).map((each) => each.payload as Payload);
  }

  /** The first payload that matches, whether it has already arrived or is yet to come. */
  async waitForEvent<Payload = unknown>(event: string, matches: (payload: Payload) => boolean = () => true) {
    for (let index = 0; ; index++) {
      while (index === this.events.length) await once(this.#emitter, "event");
      const next = this.events[index];
      if (next?.event === event && matches(next.payload as Payload)) return next.payload as Payload;
    }
  }

  /** Hears of every later app event, along with its payload's very text. Returns the function that ends this. */
  onEvent(listener: (event: AppEvent, payloadText: string) => void): () => void {
    this.#emitter.on("event", listener);
    return () => this.#emitter.off("event", listener);
  }

  /** Hands every later app event over as its line, unread and unrecorded, so that a measurement is not of this class. */
  divertEvents(listener: (line: string) => void) {
    this.#divertedTo = listener;
  }

  /**
   * Reads no more of the program's output until the function that this returns is called, so that an answer too large
   * for the pipe keeps the thread that writes it waiting, as a page that is slow to take it would.
   */
  holdAnswers(): () => void {
    this.#process.stdout.pause();
    return () => void this.#process.stdout.resume();
  }

  /** Ends the input, so that the program answers the calls under way and exits. Throws unless it exits cleanly. */
  async finish(): Promise<void> {
    this.#process.stdin.end();
    const failure = await this.#ended;
    if (failure) throw failure;
  }

  /**
   * Sends the signals one after another, and resolves with how the program ended and what it wrote on standard error,
   * which the test then judges in place of `stop`.
   */
  async signal(...signals: NodeJS.Signals[]): Promise<Ending> {
    this.#judgedByTest = true;
    for (const signal of signals) this.#process.kill(signal);
    return this.#ending;
  }

  /** Ends the program in the middle of whatever it is doing. The calls under way reject. */
  async crash(): Promise<void> {
    this.#process.kill("SIGKILL");
    await this.#ended;
  }

  /** For the end of a test: like `finish`, but waits for no call that a server is holding, and removes the folder. */
  async stop(): Promise<void> {
    if (this.#pending.size > 0) {
      this.#pending.clear();
      // Not SIGTERM, on which the program would first finish its queued work.
      this.#process.kill("SIGKILL");
    }
    try {
      await this.finish();
    } finally {
      if (this.#ownsHome) rmSync(this.home, { recursive: true, force: true });
    }
  }

  /** Not `readline`, which also breaks lines at U+2028 and U+2029: JSON strings hold those unescaped. */
  #readLines() {
    let unfinished: Buffer[] = [];
    this.#process.stdout.on("data", (chunk: Buffer) => {
      const [first, last] = [chunk.indexOf("\n"), chunk.lastIndexOf("\n")];
      if (first < 0) return void unfinished.push(chunk);
      // Only the first line can be longer than a chunk, and so worth leaving undecoded. The rest is decoded in one go.
      this.#receive(Buffer.concat([...unfinished, chunk.subarray(0, first)]));
      if (last > first) for (const line of chunk.toString("utf8", first + 1, last).split("\n")) this.#receive(line);
      unfinished = [chunk.subarray(last + 1)];
    });
  }

  #receive(line: string | Buffer) {
    const start = typeof line === "string" ? line : line.toString("utf8", 0, 40);
    if (start.startsWith('{"event":')) return this.#receiveEvent(line.toString());

    const [head, id, outcome] = /^\{"id":(\d+),"(result|error)":/.exec(start) ?? [];
    if (!head) return this.#rejectPending(new Error(`tarn-headless answered no call: ${line}`));
    const answer = (typeof line === "string" ? Buffer.from(line) : line).subarray(head.length, -1);
    const call = this.#pending.get(Number(id));
    this.#pending.delete(Number(id));
    if (outcome === "result") call?.resolve(answer);
    else call?.reject(JSON.parse(answer.toString()));
  }

  #receiveEvent(line: string) {
    if (this.#divertedTo) return this.#divertedTo(line);
    const event: AppEvent = JSON.parse(line);
    this.events.push(event);
    this.#emitter.emit("event", event, line.slice(`{"event":${JSON.stringify(event.event)},"payload":`.length, -1));
  }

  async #watchExit(): Promise<Error | undefined> {
    const { exitCode, signalCode, report } = await this.#ending;
    const failure = new Error(`tarn-headless ended with ${signalCode ?? `exit code ${exitCode}`}.\n${report}`);
    this.#rejectPending(failure);
    if (this.#judgedByTest) return undefined;
    return (exitCode === 0 || this.#process.killed) && report === "" ? undefined : failure;
  }

  async #watchEnding(): Promise<Ending> {
    // The client keeps no log, so anything on standard error is a fault: a sanitizer's report, most likely.
    let report = "";
    this.#process.stderr.setEncoding("utf8").on("data", (chunk: string) => {
      report += chunk;
    });
    this.#process.on("error", (error) => {
      report += `${error.message}\n`;
    });
    // A write fails only when the program has gone, and the way in which it went is judged below.
    this.#process.stdin.on("error", () => {});
    await new Promise((resolve) => this.#process.on("close", resolve));
    const { exitCode, signalCode } = this.#process;
    return { exitCode, signalCode, report };
  }

  #rejectPending(failure: Error) {
    for (const call of this.#pending.values()) call.reject(failure);
    this.#pending.clear();
  }
}
