import type { Page } from "@playwright/test";
import type { StandIn } from "../../tools/stand-in-server";
import type { AppEvent } from "../../web/bridge/host";
import { expect, test } from "./fixtures";
import type { App } from "./support/app";
import { holdChunk } from "./support/chunks";

/** The code of what works with a server comes after the first screen, and a session that starts sooner waits for it. */
const serverFeatures = "serverFeatures";

test.describe("with the game server running", () => {
  test.use({ standIn: { world: "running" } });

  test("while a restored session waits for the code of its first load, no control reads as a stopped server's", async ({
    app,
    client,
    page,
    server,
  }) => {
    await client.commands.login_owner(server.profile, server.owner.username, server.owner.password);
    const held = await holdChunk(page, serverFeatures);
    await app.start(server.profile);
    await held.reached;
    // The stream comes with the session, whose first load is what waits.
    await server.stream.connected();
    await app.goTo("install");
    const runStep = page.getByRole("region", { name: "Step 3: Run the server" });
    await expect(runStep.getByRole("button")).toHaveCount(3);
    for (const name of [/^Start/, "Stop", /^Restart/])
      await expect(runStep.getByRole("button", { name })).toBeDisabled();

    held.release();
    await app.expectToast("Operator session restored.");
    await expect(runStep.getByRole("button", { name: "Stop" })).toBeEnabled();
    await expect(runStep.getByRole("button", { name: /^Start/ })).toBeDisabled();
  });
});

/**
 * Signs in on the form while every request for the code fails, so that the first load fails with it and the session
 * stays. Gives what lets the code through from then on.
 */
async function signInWithTheCodeRefused(app: App, page: Page, server: StandIn) {
  const chunk = `**/assets/${serverFeatures}-*.js`;
  await page.route(chunk, (route) => route.abort());
  app.allowConsoleError(/serverFeatures|module|Failed to load/i);
  await app.start(server.profile);
  await app.field("Operator username").fill(server.owner.username);
  await app.field("Operator password").fill(server.owner.password);
  await app.button("Sign in").click();
  await app.expectErrorToast("Initial server data load failed");
  return { letThrough: () => page.unroute(chunk) };
}

test("live events that come while the code cannot be read wait for the next need of it, and then all come in order", async ({
  app,
  page,
  server,
  host,
}) => {
  const code = await signInWithTheCodeRefused(app, page, server);
  const note = (summary: string) => server.auditTrail.add({ actor: null, action: "note", summary });
  await server.stream.connected();
  note("While the code is away");
  // The event reaches the page while the code is refused. It asks for the code once more, or joins an ask that is
  // under way and about to be refused, and waits either way.
  const noted = (event: AppEvent) => JSON.stringify(event.payload).includes("While the code is away");
  await expect.poll(() => host.delivered.some(noted)).toBe(true);

  await code.letThrough();
  note("Once the code is in");
  await app.goTo("audit");
  await expect(page.getByRole("region", { name: "Audit events" }).locator("strong")).toHaveText([
    "Once the code is in",
    "While the code is away",
  ]);
});

test("a refresh that a page asks for waits for the code, and loads all of the server's tools once it is in", async ({
  app,
  page,
  server,
}) => {
  const code = await signInWithTheCodeRefused(app, page, server);
  await app.dismissToast();
  await app.goTo("install");
  await expect(app.field("Install root")).toHaveValue("");
  const installStatus = () => server.traffic.requestsTo("GET /api/server/install-status").length;
  const asked = installStatus();
  // Without the code of the features that take part in it, the refresh cannot be done, and does not claim to be.
  await app.button("Refresh server details").click();
  await app.expectErrorToast(/./);
  await app.dismissToast();

  await code.letThrough();
  await app.button("Refresh server details").click();
  await app.expectToast("Server details refreshed.");
  expect(installStatus()).toBe(asked + 1);
  await expect(app.field("Install root")).toHaveValue("D:\\Palworld\\Server");
  await expect(app.field("SteamCMD root")).toHaveValue("D:\\SteamCMD");
});
