import { writeFileSync } from "node:fs";
import { join } from "node:path";
import type { StandIn } from "../../tools/stand-in-server";
import { expect, test } from "./fixtures";
import type { Host } from "./support/host";

// Every screen against every way in which a server misbehaves.

test.use({ standIn: { world: "demo" } });

/** Each starts its fault, and returns the function that ends it. */
const faults: Record<string, (server: StandIn) => () => void> = {
  "answers 500": (server) => server.traffic.override("*", { status: 500, body: "oops" }).release,
  "answers garbage": (server) => server.traffic.override("*", { body: "<html>\u0000" }).release,
  "drops the connection": (server) => server.traffic.override("*", { drop: true }).release,
  "goes away and returns": (server) => {
    server.listener.goAway();
    return () => server.listener.comeBack();
  },
};

function expireToken(server: StandIn) {
  server.sessions.expireAccessTokens();
  return () => {};
}

interface Screen {
  route: string;
  /** The answer to the one file dialog that the screen opens. */
  pickFile?: (server: StandIn, folder: string) => string | null;
  /** The tab that holds the work. */
  tab?: string;
  /** Buttons to press on the way to the work. */
  open?: (string | RegExp)[];
  /** What the user has typed and must not lose, by the fields' labels. */
  drafts: Record<string, string>;
  /** Boxes that the user has ticked or cleared, which must stay so. */
  boxes?: Record<string, boolean>;
  /** The button that asks the server. */
  action: string;
}

const password = "a long enough password";

function exportedBundle({ events }: StandIn, folder: string) {
  const file = join(folder, "events.json");
  writeFileSync(file, events.transfer.export(events.definitions.map(({ id }) => id)).bundleText);
  return file;
}

const screens: Screen[] = [
  { route: "client-settings", drafts: {}, action: "Probe selected server" },
  { route: "login", drafts: { "Operator username": "owner", "Operator password": password }, action: "Sign in" },
  {
    route: "change-password",
    drafts: { "Current password": password, "New password": password, "Confirm new password": password },
    action: "Change password",
  },
  { route: "operators", drafts: {}, action: "Refresh" },
  { route: "dashboard", drafts: { "Announcement message": "Back soon" }, action: "Send announcement" },
  { route: "install", drafts: { "SteamCMD root": "E:\\Steam" }, action: "Save settings" },
  { route: "settings", drafts: { "Server Name": "Renamed" }, action: "Save server settings" },
  {
    route: "settings",
    tab: "Startup options",
    open: ["Load startup options"],
    drafts: { "Additional startup options (one per line)": "-useperfthreads" },
    boxes: { "Enable public lobby launch mode": true },
    action: "Save startup options",
  },
  { route: "server-settings", drafts: { "Graceful shutdown wait": "45" }, action: "Save TARN server settings" },
  { route: "console", drafts: { "Freeform console command": "ShowPlayers" }, action: "Queue command" },
  {
    route: "console",
    drafts: { "Shutdown countdown seconds": "90", "Shutdown message": "Restarting for the update" },
    action: "Send guided shutdown",
  },
  { route: "logs", drafts: { "Filter logs": "Pal" }, action: "Refresh logs" },
  { route: "audit", drafts: { "Filter audit events": "backup" }, action: "Refresh audit log" },
  { route: "players", open: ["Ban"], drafts: { Message: "Griefing" }, action: "Ban player" },
  { route: "players", open: ["Kick"], drafts: { Message: "Away too long" }, action: "Kick player" },
  { route: "backups", drafts: { "Retention count": "3" }, action: "Save backup settings" },
  {
    route: "schedules",
    open: [/^Nightly world save/],
    drafts: { "Task Name": "Renamed", Description: "Before the raid" },
    action: "Save Task",
  },
  { route: "events", drafts: { "Event name": "Renamed" }, action: "Save" },
  {
    route: "events-export",
    pickFile: () => null,
    drafts: {},
    boxes: { "Dice roll": false },
    action: "Export selected",
  },
  {
    route: "events",
    pickFile: exportedBundle,
    open: ["Import"],
    drafts: {},
    boxes: { "Chat commands": false, "I understand": true },
    action: "Apply selected imports",
  },
];

/** Waits until the answers so far have led to no further call. A page that retries without end never gets there. */
async function expectQuiet(host: Host) {
  const furtherCalls = async () => {
    const before = host.calls.length;
    await host.settled();
    return host.calls.length - before;
  };
  await expect.poll(furtherCalls, { intervals: [0] }).toBe(0);
}

for (const { route, pickFile, tab, open = [], drafts, boxes = {}, action } of screens) {
  test(`${route}: "${action}" reports each fault and keeps the work`, async ({ app, client, page, server, host }) => {
    server.owner.password = password;
    await app.signIn(route);
    await expectQuiet(host);
    if (pickFile) host.answerNextDialog(pickFile(server, client.home));
    if (tab) await page.getByRole("tab", { name: tab, exact: true }).click();
    for (const name of open) await app.button(name).first().click();
    for (const [label, text] of Object.entries(drafts)) await app.field(label).fill(text);
    const box = (name: string) => page.getByRole("checkbox", { name });
    for (const [name, checked] of Object.entries(boxes)) await box(name).setChecked(checked);
    const failure = page.getByRole("alert");

    async function pressAction() {
      await app.button(action).click();
      await expectQuiet(host);
    }

    async function expectWorkKept() {
      await expect(app.button(action)).toBeEnabled();
      for (const [label, text] of Object.entries(drafts)) await expect(app.field(label)).toHaveValue(text);
      for (const [name, checked] of Object.entries(boxes)) await expect(box(name)).toBeChecked({ checked });
    }

    for (const [name, startFault] of Object.entries(faults)) {
      await test.step(`the server ${name}`, async () => {
        const endFault = startFault(server);
        await pressAction();
        await expect(failure).toBeVisible();
        await expect(app.toast.getByRole("status")).toBeHidden();
        await expectWorkKept();
        endFault();
      });
    }

    await test.step("the token expires", async () => {
      expireToken(server);
      await pressAction();
      // Some actions restore the session, and some only say that it has expired. None signs the user out.
      await expect(page.getByRole("button", { name: "Account owner", includeHidden: true })).toBeAttached();
      expect(host.callsOf("restore_owner_session").length).toBeLessThanOrEqual(2);
      if (await failure.isVisible()) await expectWorkKept();
    });
  });
}

const routes = new Set([...screens.map(({ route }) => route), "profiles", "owner-bootstrap"]);

for (const [name, startFault] of Object.entries({ ...faults, "expires the token": expireToken })) {
  test(`every screen opens while the server ${name}`, async ({ app, page, server, host }) => {
    await app.signIn("profiles");
    const endFault = startFault(server);
    for (const route of routes) {
      await test.step(route, async () => {
        await app.goTo(route);
        await expect(page.getByRole("heading", { level: 2 }).first()).toBeVisible();
        await expectQuiet(host);
        await expect(page.getByRole("button", { name: /ing.*\.\.\.$/ }).or(page.locator(".spinner"))).toHaveCount(0);
      });
    }

    endFault();
    await app.goTo("dashboard");
    await app.button("Save world").click();
    await app.expectToast("Save request sent.");
    await expect(app.banner).toBeHidden();
  });
}
