import { execFile } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { promisify } from "node:util";
import identity from "../../../config/identity.json" with { type: "json" };
import { Keyring } from "../keyring";
import { installRecordingOpener } from "../opener";
import { until } from "../until";
import { BackgroundProcess, type Environment } from "./process";

export interface DesktopOptions {
  /** Gives the desktop a session bus with an unlocked keyring. Without one, a sign-in does not outlast the program. */
  keyring?: boolean;
  /** Physical pixels to a logical one. */
  scale?: number;
  /** Added to the environment of every program. */
  env?: Environment;
}

/** A desktop of its own: an X server, a window manager, a home folder and a default application that keeps a list. */
export class Desktop {
  /** The home, data and working folder of its programs. */
  readonly home = mkdtempSync(join(tmpdir(), "tarn-desktop-"));
  /** Where the client keeps `profiles.json`. */
  readonly dataFolder = join(this.home, identity.identifier);
  /** The URLs and paths that the system has been asked to open. */
  readonly opened = installRecordingOpener(this.home);
  /** The X server keeps the screen in this file, in the XWD format. */
  readonly framebuffer = join(this.home, "Xvfb_screen0");
  keyring: Keyring | undefined;

  readonly #env: Environment = {
    PATH: process.env.PATH,
    HOME: this.home,
    XDG_DATA_HOME: this.home,
    XDG_RUNTIME_DIR: this.home,
    LANG: "C.UTF-8",
    DBUS_SESSION_BUS_ADDRESS: "disabled:",
    GSETTINGS_BACKEND: "memory",
    NO_AT_BRIDGE: "1",
    // There is no graphics card to share buffers with.
    WEBKIT_DISABLE_DMABUF_RENDERER: "1",
  };
  readonly #processes: BackgroundProcess[] = [];
  #display = 0;
  #lastPort = 4443;

  private constructor() {}

  static async start(options: DesktopOptions = {}) {
    const desktop = new Desktop();
    try {
      await desktop.#boot(options);
    } catch (failure) {
      await desktop.stop();
      throw failure;
    }
    return desktop;
  }

  /** Starts a program that runs until it ends or the desktop stops. */
  launch(program: string, args: string[] = [], env: Environment = {}) {
    const started = new BackgroundProcess(program, args, { ...this.#env, ...env });
    this.#processes.push(started);
    return started;
  }

  /** Runs a tool to its end, and returns its output. */
  async run(program: string, ...args: (string | number)[]) {
    return (await promisify(execFile)(program, args.map(String), { env: this.#env })).stdout.trim();
  }

  /**
   * An address for a program that cannot pick a free port itself. Looking for one first would race with other tests,
   * but the display's number is this desktop's alone, and so is a loopback address made from it.
   */
  reserveAddress() {
    return { host: `127.84.${this.#display >> 8}.${this.#display & 255}`, port: ++this.#lastPort };
  }

  /** Saves the whole screen, native dialogs included, as a PNG file. */
  async screenshot(file: string) {
    await this.run("import", "-window", "root", file);
  }

  async stop() {
    for (const started of this.#processes.toReversed()) await started.stop();
    await this.keyring?.stop();
    // WebKit's helper processes may still be writing their caches.
    rmSync(this.home, { recursive: true, force: true, maxRetries: 10 });
  }

  async #boot({ keyring, scale = 1, env }: DesktopOptions) {
    const server = this.launch(
      "Xvfb",
      `-displayfd 1 -screen 0 ${1920 * scale}x${1200 * scale}x24 -nocursor -nolisten tcp -noreset -fbdir .`.split(" "),
    );
    if (keyring) this.keyring = await Keyring.start();
    await until("the X server", () => server.assertRunning() ?? server.stdout.endsWith("\n"));
    this.#display = Number(server.stdout);
    Object.assign(this.#env, { DISPLAY: `:${this.#display}`, GDK_SCALE: String(scale) }, this.keyring?.env, env);

    const manager = this.launch("openbox", ["--startup", "echo ready"]);
    await until("the window manager", () => manager.assertRunning() ?? manager.stdout.includes("ready"));
  }
}
