import { type StandIn, startStandIn } from "../../tools/stand-in-server";
import type { Headless } from "../support/headless";
import { expect, test } from "./fixtures";
import type { App } from "./support/app";

test("a first profile is saved, trusted on first use and leads to sign-in", async ({ app, page, server, client }) => {
  await app.start();
  await expect(page.getByText("No profiles saved yet.")).toBeVisible();
  await app.expectWellFormed();

  await app.field("Profile label").fill("Driftwood");
  await app.field("Server base URL").fill(server.baseUrl);
  await app.field("Server base URL").press("Enter");
  await app.expectRoute("login");
  await expect(page.getByText("Connecting to Driftwood")).toBeVisible();
  await app.expectToast("Accepted first-use trust and continued with startup for the selected profile.");

  const [profile] = await client.commands.list_connection_profiles();
  expect(profile).toMatchObject({ label: "Driftwood", pinnedServerIdentity: server.fingerprint });
  expect(await client.commands.load_last_selected_profile_id()).toBe(profile?.id);
});

test("without automatic trust nothing is pinned until the user agrees", async ({ app, server, client, host }) => {
  await app.storeSettings({ autoAcceptFirstUseTrust: false });
  await app.start({ ...server.profile, pinnedServerIdentity: "" });
  await expect(app.dialog).toContainText(server.fingerprint);
  await expect(app.dialog).not.toContainText("Saved fingerprint");
  await app.button("Cancel").click();
  expect(await client.commands.list_connection_profiles()).toMatchObject([{ pinnedServerIdentity: "" }]);

  await app.button("Accept trust").click();
  await app.expectRoute("login");
  expect(await client.commands.list_connection_profiles()).toEqual([server.profile]);
  expect(host.callsOf("restore_owner_session")).toHaveLength(1);
});

test("another certificate stops at the mismatch dialog, which can replace the pin", async ({
  app,
  page,
  server,
  host,
}) => {
  await app.signIn();
  const pinned = server.fingerprint;
  server.listener.changeCertificate();
  const refreshes = server.traffic.requestsTo("POST /api/auth/refresh").length;
  await page.reload();

  await expect(app.dialog.locator("code")).toHaveText([server.fingerprint, pinned]);
  await app.expectWellFormed();
  expect(server.traffic.requestsTo("POST /api/auth/refresh")).toHaveLength(refreshes);

  // Whoever holds the new certificate is sent no saved sign-in: the user signs in anew.
  await app.dialog.getByRole("button", { name: "Replace trust" }).click();
  await app.expectRoute("login");
  await expect(app.dialog).toBeHidden();
  await host.settled();
  expect(server.traffic.requestsTo("POST /api/auth/refresh")).toHaveLength(refreshes);
});

test("a failed probe shows the list, where a click on the profile tries again", async ({ app, page, server }) => {
  server.listener.goAway();
  await app.start(server.profile);
  await app.expectErrorToast("Server probe failed. Review the selected profile and try again.");
  await app.expectRoute("profiles");
  server.listener.comeBack();
  await page.getByRole("button", { name: server.baseUrl }).click();
  await app.expectRoute("login");
});

test("the late answer of one server does not sign in under another profile", async ({ app, page, server, client }) => {
  const other = await startStandIn({ world: "fresh" });
  await client.commands.save_connection_profile({ ...other.profile, id: "other", label: "Other server" });
  await client.commands.login_owner(server.profile, server.owner.username, server.owner.password);
  const refresh = server.traffic.override("POST /api/auth/refresh", { hold: true });
  await app.start(server.profile);
  await refresh.reached;

  await app.goTo("profiles");
  await page.getByRole("button", { name: "Other server" }).click();
  await app.expectRoute("owner-bootstrap");
  refresh.release();
  // Restores run one at a time, so the held one has been answered when this one is.
  await client.commands.restore_owner_session(server.profile);

  await app.button("Client Settings").click();
  await app.button("Probe selected server").click();
  await app.expectToast("Server probe succeeded.");
  await expect(page.getByRole("button", { name: "Open account menu" })).toBeVisible();
  expect(other.traffic.requests.filter(({ headers }) => headers.authorization)).toEqual([]);
  await other.close();
});

test("a profile that is pointed at another server takes no sign-in along", async ({ app, page, server }) => {
  const other = await startStandIn({ world: "fresh" });
  await app.signIn("profiles");
  await app.field("Server base URL").fill(other.baseUrl);
  await app.button("Save profile").click();
  await app.dialog.getByRole("button", { name: "Replace trust" }).click();
  await app.expectRoute("owner-bootstrap");

  await expect(page.getByRole("button", { name: "Open account menu" })).toBeVisible();
  await expect.poll(() => server.stream.sockets.length).toBe(0);
  expect(other.traffic.requests.filter(({ headers }) => headers.authorization)).toEqual([]);
  await other.close();
});

test("a profile moved to another server with an owner asks to sign in there", async ({ app, page, host }) => {
  const other = await startStandIn();
  await app.signIn("profiles");
  await app.field("Server base URL").fill(other.baseUrl);
  await app.button("Save profile").click();
  await app.dialog.getByRole("button", { name: "Replace trust" }).click();
  await app.expectRoute("login");
  await expect(page.getByText("Connecting to Stand-in server")).toBeVisible();
  await host.settled();
  expect(other.traffic.requestsTo("POST /api/auth/refresh")).toEqual([]);

  await app.field("Operator username").fill(other.owner.username);
  await app.field("Operator password").fill(other.owner.password);
  await app.button("Sign in").click();
  await app.expectRoute("dashboard");
  expect(other.traffic.requestsTo("POST /api/auth/login")).toHaveLength(1);
  await other.close();
});

test("deleting the selected profile ends its sign-in", async ({ app, page, client, server }) => {
  await app.signIn("profiles");
  await app.button("Delete selected profile").click();
  await app.expectWellFormed();
  await app.button("Confirm delete profile").click();
  await app.expectToast("Deleted profile.");
  await expect(app.field("Profile label")).toHaveValue("Local scaffold server");
  await expect(page.getByRole("button", { name: "Open account menu" })).toBeVisible();
  expect(await client.commands.list_connection_profiles()).toEqual([]);
  await expect.poll(() => server.stream.sockets.length).toBe(0);
});

test("client settings act at once, and saving them keeps newer event preferences", async ({ app, page, client }) => {
  await app.signIn("client-settings");
  await app.storeSettings({ eventsListPanelWidth: 500 });
  await app.choose("Navigation tabs", "Icon & Text");
  await expect(page.getByRole("navigation").getByRole("button", { name: "Backups" })).toHaveText("Backups");
  await app.field("Remember the last selected profile on launch").uncheck();
  await app.expectWellFormed();

  await app.button("Save client settings").click();
  await app.expectToast("Client settings saved.");
  expect(await client.commands.load_client_settings()).toMatchObject({
    navigationTabDisplay: "icon-and-text",
    rememberLastSelectedProfile: false,
    eventsListPanelWidth: 500,
  });
  expect(await client.commands.load_last_selected_profile_id()).toBeNull();
});

test.describe("a certificate changed while signed in brings the mismatch banner, whose action leads to the trust dialog", () => {
  const replaceFromBanner = async (app: App, client: Headless, server: StandIn, pinned: string) => {
    await expect(app.banner).toContainText("Server identity mismatch");
    await app.expectWellFormed();
    const refreshes = server.traffic.requestsTo("POST /api/auth/refresh").length;
    // Nothing is replaced before both fingerprints have been shown, and a cancel keeps the old pin and the warning.
    const replace = app.banner.getByRole("button", { name: "Replace trust" });
    await replace.click();
    await expect(app.dialog.locator("code")).toHaveText([server.fingerprint, pinned]);
    await app.saveScreenshots("trust-dialog-from-banner");
    await app.dialog.getByRole("button", { name: "Cancel" }).click();
    await expect(app.dialog).toBeHidden();
    await expect(replace).toBeFocused();
    await expect(app.banner).toContainText("Server identity mismatch");
    expect((await client.commands.list_connection_profiles())[0]?.pinnedServerIdentity).toBe(pinned);
    await replace.click();
    await app.dialog.getByRole("button", { name: "Replace trust" }).click();
    await app.expectToast("Replaced the pinned server identity for this profile.");
    await expect(app.dialog).toBeHidden();
    // The profile is opened again with its new pin, and whoever holds it is sent no saved sign-in.
    await app.expectRoute("login");
    await expect(app.page.getByText("Server identity mismatch")).toBeHidden();
    expect(await client.commands.list_connection_profiles()).toEqual([server.profile]);
    expect(server.traffic.requestsTo("POST /api/auth/refresh")).toHaveLength(refreshes);
    await app.field("Operator username").fill(server.owner.username);
    await app.field("Operator password").fill(server.owner.password);
    await app.button("Sign in").click();
    await app.expectRoute("dashboard");
    await expect(app.banner).toBeHidden();
  };

  test("met by the live stream", async ({ app, page, server, client }) => {
    await app.signIn("dashboard");
    const pinned = server.fingerprint;
    server.listener.changeCertificate();
    await replaceFromBanner(app, client, server, pinned);
    await expect(page.getByRole("article", { name: "TARN event stream" })).toContainText("Connected");
  });

  test("met by a command", async ({ app, page, server, client }) => {
    await app.signIn("players");
    const pinned = server.fingerprint;
    // The open stream is kept, so only the command can tell.
    server.listener.changeCertificate({ keepConnections: true });
    await app.button("Refresh players").click();
    await app.expectErrorToast("Pinned server identity mismatch.");
    await app.dismissToast();
    await replaceFromBanner(app, client, server, pinned);
    await app.goTo("players");
    await app.button("Refresh players").click();
    await app.expectToast("Players roster refreshed.");
    await expect(page.getByText(/identity mismatch/)).toBeHidden();
  });
});
