import { expect } from "vitest";
import { Dialog } from "../support/desktop/dialog";
import { saveSignIn } from "../support/desktop/sign-in";
import { builtProgram } from "../support/programs";
import { NativeWindow } from "../support/window";
import { test } from "./fixtures";

// Without a WebDriver, whose session would end with the first page. The live stream shows when a page is signed in.
test("a crashed page comes back by itself once, and after that only when asked to", async ({
  startDesktop,
  server,
}) => {
  const desktop = await startDesktop({ keyring: true });
  await saveSignIn(desktop, server);
  const client = desktop.launch(builtProgram("tarn-client"));
  await server.stream.connected();

  const crashPage = async () =>
    process.kill(Number(await desktop.run("pgrep", "--parent", client.pid, "WebKitWebProces")), "SIGKILL");

  const returned = server.stream.nextSocket();
  await crashPage();
  await returned;
  expect(await NativeWindow.all(desktop)).toHaveLength(1);

  await crashPage();
  const question = await Dialog.shownOn(desktop);
  await expect.poll(() => server.stream.sockets.length).toBe(0);
  await question.accept();
  await server.stream.connected();

  await crashPage();
  await (await Dialog.shownOn(desktop)).cancel();
  expect(await client.exited).toBe(0);
});
