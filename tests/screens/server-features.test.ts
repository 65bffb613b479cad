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
