import { execFile } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { promisify } from "node:util";
import identity from "../../config/identity.json" with { type: "json" };
import { BackgroundProcess } from "./desktop/process";
import { until } from "./until";

const run = promisify(execFile);

const service = "org.freedesktop.secrets";
const loginCollection = "/org/freedesktop/secrets/collection/login";

/**
 * A real gnome-keyring on a session bus of its own, unlocked as after a desktop's log-in. A program that is given
 * `env` uses it. Nothing on this bus can show a prompt, so a request to unlock is dismissed at once.
 */
export class Keyring {
  /** Where the keyring keeps its files. */
  readonly home = mkdtempSync(join(tmpdir(), "tarn-keyring-"));
  readonly env = { DBUS_SESSION_BUS_ADDRESS: `unix:path=${join(this.home, "bus")}` };

  readonly #bus = this.#launch("dbus-daemon", [
    `--config-file=${join(import.meta.dirname, "session-bus.conf")}`,
    `--address=${this.env.DBUS_SESSION_BUS_ADDRESS}`,
    "--print-address",
  ]);
  #daemon: BackgroundProcess | undefined;

  private constructor() {}

  static async start() {
    const keyring = new Keyring();
    await until("the session bus", () => keyring.#bus.assertRunning() ?? keyring.#bus.stdout);
    await keyring.logIn();
    return keyring;
  }

  /** Starts the keyring afresh from its files, and unlocks it. */
  async logIn() {
    await this.#daemon?.stop();
    const options = ["--foreground", "--unlock", "--components=secrets"];
    const daemon = this.#launch("gnome-keyring-daemon", options, "the user's password");
    this.#daemon = daemon;

    await until("the unlocked keyring", () => daemon.assertRunning() ?? this.#isUnlocked());
  }

  async lock() {
    await this.#call(
      "/org/freedesktop/secrets",
      "org.freedesktop.Secret.Service.Lock",
      `array:objpath:${loginCollection}`,
    );
  }

  /** From now until `thaw` or the next `logIn`, the keyring takes questions and answers none. */
  freeze() {
    this.#daemon?.freeze();
  }

  /** Lets a frozen keyring answer the questions that it took meanwhile. */
  thaw() {
    this.#daemon?.thaw();
  }

  /** The secrets that the client has put into the keyring. */
  async secrets() {
    const search = ["search", "--all", "xdg:schema", identity.identifier];
    const { stdout } = await run("secret-tool", search, { env: { PATH: process.env.PATH, ...this.env } });
    return stdout.match(/(?<=^secret = ).*/gm) ?? [];
  }

  async stop() {
    await this.#daemon?.stop();
    await this.#bus.stop();
    rmSync(this.home, { recursive: true, force: true });
  }

  #launch(program: string, args: string[], input?: string) {
    const env = { PATH: process.env.PATH, HOME: this.home, XDG_RUNTIME_DIR: this.home, ...this.env };
    return new BackgroundProcess(program, args, env, input);
  }

  /**
   * Asked as a method of the service, which answers the collections that are unlocked and needs no prompt for those.
   * Not as the collection's property: a daemon that is still starting can take a property's read before it knows the
   * caller, and then ends itself on GLib's assertion that the read failed without an error.
   */
  async #isUnlocked() {
    const unlocked = this.#call(
      "/org/freedesktop/secrets",
      "org.freedesktop.Secret.Service.Unlock",
      `array:objpath:${loginCollection}`,
    );
    return (await unlocked.catch(() => "")).includes(`object path "${loginCollection}"`);
  }

  async #call(object: string, method: string, ...values: string[]) {
    const options = [`--bus=${this.env.DBUS_SESSION_BUS_ADDRESS}`, "--print-reply", `--dest=${service}`];
    return (await run("dbus-send", [...options, object, method, ...values])).stdout;
  }
}
