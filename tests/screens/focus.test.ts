import type { Locator, Page } from "@playwright/test";
import type { RouteName } from "../../tools/stand-in-server";
import { expect, test } from "./fixtures";

const focused = (page: Page) => page.locator(":focus");
const row = (page: Page, name: string) => page.locator(".player-row").filter({ hasText: name });

/** Presses a control by keyboard, as a user who never takes the mouse would. */
async function pressByKeyboard(control: Locator) {
  await control.focus();
  await control.press("Enter");
}

test.describe("after a dialog closes on its confirm, the focus is where it was opened", () => {
  test.use({ standIn: { world: "running" } });

  test("on the row's next control, once a kick, a ban or an unban has taken the opener away", async ({
    app,
    page,
    server,
  }) => {
    server.players.add({ name: "Juniper", isOnline: true });
    await app.signIn("players");
    for (const [opener, confirm, next] of [
      ["Kick", "Kick player", "Ban"],
      ["Ban", "Ban player", "Unban"],
      ["Unban", "Unban player", "Ban"],
    ] as const) {
      await pressByKeyboard(row(page, "Juniper").getByRole("button", { name: opener, exact: true }));
      if (opener !== "Unban") await app.field("Message").fill("Take a break");
      await pressByKeyboard(app.button(confirm));
      await expect(app.dialog).toBeHidden();
      await expect(row(page, "Juniper").getByRole("button", { name: next, exact: true })).toBeFocused();
      await app.dismissToast();
    }
    // The next Tab goes on in the page, not to the window's top.
    await page.keyboard.press("Shift+Tab");
    await expect(row(page, "Juniper").locator(":focus")).toHaveCount(1);
  });

  test("on the Stop button while it stops, and on the next control of the section once it is done", async ({
    app,
    page,
    server,
  }) => {
    await app.signIn("dashboard");
    const stop = app.button("Stop server");
    await expect(stop).toBeEnabled();
    const held = server.traffic.override("POST /api/server/runtime/stop", { hold: true, once: true });
    await pressByKeyboard(stop);
    await pressByKeyboard(app.button("Confirm stop server"));
    await held.reached;
    await expect(app.button("Stopping...")).toBeFocused();
    held.release();
    await app.expectToast("Server stopped.");
    await expect(stop).toBeFocused();
    await page.keyboard.press("Tab");
    await expect(page.getByRole("region", { name: "Operational controls" }).locator(":focus")).toHaveCount(1);
  });

  test("on the next backup's Delete, and on the list's section once the last has gone", async ({
    app,
    page,
    host,
    server,
  }) => {
    for (const createdAt of ["2026-12-01T20:00:00.000Z", "2026-12-02T20:00:00.000Z"]) server.backups.add({ createdAt });
    await app.signIn("backups");
    const cards = page.locator(".backup-card");
    await expect(cards).toHaveCount(2);
    const [first, second] = [cards.first(), cards.last()];
    const secondName = (await second.getAttribute("aria-label")) ?? "";

    host.answerNextDialog(true);
    await pressByKeyboard(first.getByRole("button", { name: "Delete backup" }));
    await app.expectToast("Backup deleted.");
    await expect(cards).toHaveCount(1);
    await expect(
      page.getByRole("listitem", { name: secondName }).getByRole("button", { name: "Delete backup" }),
    ).toBeFocused();
    await app.dismissToast();

    host.answerNextDialog(true);
    await page.keyboard.press("Enter");
    await expect(page.getByText("No backups have been created yet.")).toBeVisible();
    await expect(focused(page)).toHaveCount(1);
    await expect(page.locator(".app-shell-main :focus")).toHaveCount(1);
  });
});

test.describe("a banner that goes while it holds the focus hands it to the page", () => {
  test.use({ standIn: { world: "ready" } });

  test("once its own Start has ended it, and once the stream it offered to reconnect is back", async ({
    app,
    page,
    server,
  }) => {
    await app.signIn("players");
    const stoppedByHand = { status: "stopped", keepAliveEnabled: true, intentionalStopActive: true };
    server.emit({ type: "runtime.status_changed", runtime: stoppedByHand });
    // Answered by the test, not by the stand-in, whose start would send the server's new state at once and end the
    // banner while the start is still held.
    const answer = { hold: true, once: true, body: server.snapshot() };
    const held = server.traffic.override("POST /api/server/runtime/start", answer);
    await pressByKeyboard(app.banner.getByRole("button", { name: "Start server" }));
    await held.reached;
    await expect(app.banner.getByRole("button", { name: "Start server" })).toBeFocused();
    held.release();
    await app.expectToast("Server started.");
    server.emit({ type: "runtime.status_changed", runtime: { ...stoppedByHand, status: "running" } });
    await expect(app.banner).toBeHidden();
    await expect(page.locator(".app-shell-main")).toBeFocused();
    await page.keyboard.press("Tab");
    await expect(page.locator(".app-shell-main :focus")).toHaveCount(1);

    server.listener.goAway();
    await app.banner.getByRole("button", { name: "Reconnect live updates" }).focus();
    server.listener.comeBack();
    await expect(app.banner).toBeHidden();
    await expect(page.locator(".app-shell-main")).toBeFocused();
  });
});

test("a dialog that opened by itself, with nothing focused, hands the focus to the page when it closes", async ({
  app,
  page,
  server,
}) => {
  await app.storeSettings({ autoAcceptFirstUseTrust: false });
  await app.start({ ...server.profile, pinnedServerIdentity: "" });
  await expect(app.dialog).toContainText(server.fingerprint);
  await pressByKeyboard(app.dialog.getByRole("button", { name: "Cancel" }));
  await expect(app.dialog).toBeHidden();
  await expect(page.locator(".app-shell-main")).toBeFocused();
});

test.describe("the account menu", () => {
  test.use({ standIn: { world: "running" } });

  test("gives the focus back to its trigger when it closes on the page it opened on, and leaves it to a new page", async ({
    app,
    host,
    page,
  }) => {
    await app.signIn("profiles");
    const trigger = page.locator(".account-menu-trigger");
    const choose = async (entry: string, way: "mouse" | "keyboard") => {
      await pressByKeyboard(trigger);
      const item = page.getByRole("menuitem", { name: entry });
      await (way === "mouse" ? item.click() : pressByKeyboard(item));
    };

    await choose("Server Profiles", "keyboard");
    await expect(trigger).toBeFocused();
    // Log Out asks first while something is typed, and a no leaves the page as it was.
    await app.goTo("dashboard");
    await app.field("Announcement message").fill("Back in five minutes");
    for (const way of ["mouse", "keyboard"] as const) {
      host.answerNextDialog(false);
      await choose("Log Out", way);
      await host.settled();
      await expect(trigger).toBeFocused();
    }
    await choose("Client Settings", "keyboard");
    await app.expectRoute("client-settings");
    await expect(page.locator(".app-shell-main")).toBeFocused();
  });
});

interface BusyButton {
  world?: "ready" | "running";
  route?: string;
  name: string;
  /** The button of the dialog that the first one opens, if it does. */
  confirm?: string;
  /** The request that the action sends. */
  call: RouteName;
  done: string;
  /** A field of the same page, for the user to move to. */
  field?: string;
}

test.describe("a busy button keeps the focus only until the user moves it", () => {
  const buttons: BusyButton[] = [
    {
      world: "ready",
      route: "dashboard",
      name: "Start server",
      call: "POST /api/server/runtime/start",
      done: "Server started.",
    },
    {
      name: "Stop server",
      confirm: "Confirm stop server",
      call: "POST /api/server/runtime/stop",
      done: "Server stopped.",
    },
    { name: "Restart server", call: "POST /api/server/runtime/restart", done: "Server restarted." },
    { name: "Save world", call: "POST /api/server/save", done: "Save request sent." },
    {
      route: "backups",
      name: "Create backup now",
      call: "POST /api/backups",
      done: "Backup created.",
      field: "Backup destination",
    },
  ];
  const sentence = "Back in five minutes";

  for (const {
    world = "running",
    route = "dashboard",
    name,
    call,
    done,
    field = "Announcement message",
    ...button
  } of buttons) {
    test.describe(name, () => {
      test.use({ standIn: { world } });

      for (const way of ["mouse", "keyboard"] as const) {
        test(`by ${way}: held while it works and after, then a move elsewhere wins for good`, async ({
          app,
          page,
          server,
        }) => {
          await app.signIn(route);
          const press = (control: Locator) => (way === "mouse" ? control.click() : pressByKeyboard(control));
          const held = server.traffic.override(call, { hold: true, once: true });
          await press(app.button(name));
          if (button.confirm) await press(app.button(button.confirm));
          await held.reached;
          // The pressed button, which its action has made "Stopping..." or the like, and takes no second press.
          const onIt = await page.evaluateHandle(() => {
            const busy = document.activeElement;
            return () => busy === document.activeElement;
          });
          await expect(page.locator("button[aria-disabled=true]:focus")).toHaveCount(1);
          const stillOnIt = () => onIt.evaluate((check) => check());
          expect(await stillOnIt()).toBe(true);
          held.release();
          await app.expectToast(done);
          // The action is over and the user has not moved: the focus is still on the button, dimmed or not.
          expect(await stillOnIt()).toBe(true);
          const target = app.field(field);
          if (way === "mouse") {
            await target.click();
          } else {
            await page.keyboard.press("Tab");
            expect(await stillOnIt()).toBe(false);
            for (let tabs = 0; tabs < 20 && !(await target.evaluate((box) => box === document.activeElement)); tabs++)
              await page.keyboard.press("Tab");
          }
          await page.keyboard.press("End");
          await page.keyboard.type(sentence);
          await expect(target).toBeFocused();
          await expect(target).toHaveValue(new RegExp(`${sentence}$`));
        });
      }

      test("moved while it works, the focus stays where the user put it once it ends", async ({
        app,
        page,
        server,
      }) => {
        await app.signIn(route);
        const held = server.traffic.override(call, { hold: true, once: true });
        await app.button(name).click();
        if (button.confirm) await app.button(button.confirm).click();
        await held.reached;
        const target = app.field(field);
        await target.click();
        await page.keyboard.press("End");
        await page.keyboard.type(sentence);
        held.release();
        await app.expectToast(done);
        await page.keyboard.type(".");
        await expect(target).toBeFocused();
        await expect(target).toHaveValue(new RegExp(`${sentence}\\.$`));
      });
    });
  }
});
