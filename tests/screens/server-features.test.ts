import { expect, test } from "./fixtures";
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

test("live events that come while the code cannot be read wait for the next need of it, and then all come in order", async ({
  app,
  page,
  server,
}) => {
  let refusals = 0;
  await page.route(`**/assets/${serverFeatures}-*.js`, (route) => {
    refusals++;
    return route.abort();
  });
  app.allowConsoleError(/serverFeatures|module|Failed to load/i);
  const note = (summary: string) => server.auditTrail.add({ actor: null, action: "note", summary });
  await app.start(server.profile);
  await app.field("Operator username").fill(server.owner.username);
  await app.field("Operator password").fill(server.owner.password);
  await app.button("Sign in").click();
  await app.expectErrorToast("Initial server data load failed");
  await server.stream.connected();
  const asked = refusals;
  note("While the code is away");
  // The event asks for the code once more, and is refused again.
  await expect.poll(() => refusals).toBeGreaterThan(asked);

  await page.unroute(`**/assets/${serverFeatures}-*.js`);
  note("Once the code is in");
  await app.goTo("audit");
  await expect(page.getByRole("region", { name: "Audit events" }).locator("strong")).toHaveText([
    "Once the code is in",
    "While the code is away",
  ]);
});
