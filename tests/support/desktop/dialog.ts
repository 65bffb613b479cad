import { until } from "../until";
import type { Desktop } from "./desktop";
import { NativeWindow } from "./native-window";

/** A GTK message box or picker. Each answer returns when the dialog has gone. */
export class Dialog extends NativeWindow {
  /** Waits for a window besides the client's own, which is the desktop's oldest. */
  static async shownOn(desktop: Desktop) {
    const { id } = await until("a dialog", async () => (await NativeWindow.all(desktop)).slice(1).at(-1));
    return new Dialog(desktop, id);
  }

  /** Presses OK, or Save with the name that the picker proposes. */
  async accept() {
    await this.press("Return");
    // An open picker ignores its button until it has looked at what was typed, and nothing shows when that is. Unlike
    // Return, the button's mnemonic does no harm when the last one reaches the page.
    await until("the dialog to take its answer", async () => {
      await this.desktop.run("xdotool", "key", "alt+o");
      return !(await this.isOpen());
    });
  }

  async cancel() {
    await this.press("Escape");
    await this.closed();
  }

  /** Answers a picker with an absolute path. */
  async choose(path: string) {
    await this.press("ctrl+l", "ctrl+a");
    await this.type(path);
    await this.accept();
  }
}
