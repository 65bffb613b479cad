import { saveSignIn } from "../../tests/support/desktop/sign-in";
import { ClientWindow, Desktop } from "../../tests/support/window";
import type { StandIn } from "../../tools/stand-in-server";

/** Runs `work` in a real window of its own, signed in as the owner, on `route`, its tools loaded and no toast shown. */
export async function inSignedInWindow<Result>(
  server: StandIn,
  route: string,
  work: (window: ClientWindow) => Promise<Result>,
) {
  const desktop = await Desktop.start({ keyring: true });
  try {
    await saveSignIn(desktop, server);
    const window = await ClientWindow.open(desktop);
    const isWelcomed = `document.body.textContent.includes("Operator session restored.")`;
    await window.waitFor(isWelcomed);
    await server.stream.connected();
    await window.evaluate("location.assign(arguments[0])", `#/${route}`);
    await window.waitFor(`!${isWelcomed}`);
    return await work(window);
  } finally {
    await desktop.stop();
  }
}
