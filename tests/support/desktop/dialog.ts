import { NativeWindow } from "./native-window";

/** A GTK message box or picker. Each answer returns when the dialog has gone. */
export class Dialog extends NativeWindow {
  /** Takes the default button: OK, or Save with the name that the picker proposes. */
  async accept() {
    await this.press("Return");
    await this.closed();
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
