import { until } from "../until";
import type { Desktop } from "./desktop";

export interface Size {
  width: number;
  height: number;
}

/** A top-level window as its user meets it: through the window manager, the keyboard and the mouse. */
export class NativeWindow {
  constructor(
    readonly desktop: Desktop,
    readonly id: string,
  ) {}

  /** The windows that the window manager shows, oldest first. Menus and tooltips are not among them. */
  static async all(desktop: Desktop) {
    const ids = (await desktop.run("xprop", "-root", "_NET_CLIENT_LIST")).match(/0x[0-9a-f]+/g) ?? [];
    return ids.map((id) => new NativeWindow(desktop, id));
  }

  title() {
    return this.desktop.run("xdotool", "getwindowname", this.id);
  }

  /** Of the content area, in physical pixels. */
  async size(): Promise<Size> {
    const [, width, height] = /(\d+)x(\d+)/.exec(await this.desktop.run("xdotool", "getwindowgeometry", this.id)) ?? [];
    return { width: Number(width), height: Number(height) };
  }

  /** Asks for a size, as dragging the border does. The window manager may grant another. */
  async requestSize({ width, height }: Size) {
    await this.desktop.run("xdotool", "windowsize", this.id, width, height);
  }

  /** Keys by their X names: "Return", "ctrl+a". */
  async press(...keys: string[]) {
    await this.#focus();
    await this.desktop.run("xdotool", "key", ...keys);
  }

  /** At a point of the content area. Button 1 is the left one, 3 the right one. */
  async click(x: number, y: number, button = 1) {
    await this.desktop.run("xdotool", "mousemove", "--window", this.id, x, y, "click", button);
  }

  async type(text: string) {
    await this.#focus();
    await this.desktop.run("xdotool", "type", "--", text);
  }

  /** Closes it as the button in its title bar does. */
  async close() {
    await this.desktop.run("wmctrl", "-i", "-c", this.id);
    await this.closed();
  }

  async isOpen() {
    return (await NativeWindow.all(this.desktop)).some(({ id }) => id === this.id);
  }

  async closed() {
    await until("a window to close", async () => !(await this.isOpen()));
  }

  /** Saves the content area as a PNG file. */
  async screenshot(file: string) {
    await this.desktop.run("import", "-window", this.id, file);
  }

  async #focus() {
    await this.desktop.run("xdotool", "windowactivate", "--sync", this.id);
  }
}
