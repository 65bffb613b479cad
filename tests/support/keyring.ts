import { type ChildProcess, execFile, spawn } from "node:child_process";
import { once } from "node:events";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { setTimeout } from "node:timers/promises";
import { promisify } from "node:util";

const service = "org.freedesktop.secrets";
const loginCollection = "/org/freedesktop/secrets/collection/login";

const isRunning = (child: ChildProcess) => child.exitCode === null && child.signalCode === null;

async function end(child: ChildProcess | undefined) {
  if (child && isRunning(child) && child.kill("SIGKILL")) await once(child, "exit");
}

/**
 * A real gnome-keyring on a session bus of its own, unlocked as after a desktop's log-in. A program that is given
 * `env` uses it. Nothing on this bus can show a prompt, so a request to unlock is dismissed at once.
 */
export class Keyring {
  /** Where the keyring keeps its files. */
  readonly home = mkdtempSync(join(tmpdir(), "tarn-keyring-"));
  readonly env = { DBUS_SESSION_BUS_ADDRESS: `unix:path=${join(this.home, "bus")}` };

  readonly #bus = spawn(
    "dbus-daemon",
    [
      `--config-file=${join(import.meta.dirname, "session-bus.conf")}`,
      `--address=${this.env.DBUS_SESSION_BUS_ADDRESS}`,
      "--print-address",
    ],
    { stdio: ["ignore", "pipe", "ignore"] },
  );
  #daemon: ChildProcess | undefined;

  private constructor() {}

  static async start() {
    const keyring = new Keyring();
    await once(keyring.#bus.stdout, "data");
    await keyring.logIn();
    return keyring;
  }

  /** Starts the keyring afresh from its files, and unlocks it. */
  async logIn() {
    await end(this.#daemon);
    const daemon = spawn("gnome-keyring-daemon", ["--foreground", "--unlock", "--components=secrets"], {
      env: { PATH: process.env.PATH, HOME: this.home, XDG_RUNTIME_DIR: this.home, ...this.env },
      stdio: ["pipe", "ignore", "ignore"],
    });
    this.#daemon = daemon;
    daemon.stdin.end("the user's password");

    while (!(await this.#property("Locked").catch(() => "")).includes("false")) {
      if (!isRunning(daemon)) throw new Error("gnome-keyring-daemon ended before its keyring was unlocked.");
      await setTimeout(10);
    }
  }

  async lock() {
    await this.#call(
      "/org/freedesktop/secrets",
      "org.freedesktop.Secret.Service.Lock",
      `array:objpath:${loginCollection}`,
    );
  }

  /** From now until the next `logIn`, the keyring takes questions and answers none. */
  freeze() {
    this.#daemon?.kill("SIGSTOP");
  }

  async itemCount() {
    return (await this.#property("Items")).split(loginCollection).length - 1;
  }

  async stop() {
    await end(this.#daemon);
    await end(this.#bus);
    rmSync(this.home, { recursive: true, force: true });
  }

  #property(name: string) {
    const names = ["string:org.freedesktop.Secret.Collection", `string:${name}`];
    return this.#call(loginCollection, "org.freedesktop.DBus.Properties.Get", ...names);
  }

  async #call(object: string, method: string, ...values: string[]) {
    const options = [`--bus=${this.env.DBUS_SESSION_BUS_ADDRESS}`, "--print-reply", `--dest=${service}`];
    return (await promisify(execFile)("dbus-send", [...options, object, method, ...values])).stdout;
  }
}
