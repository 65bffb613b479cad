import { mkdirSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import type { Locator, Page } from "@playwright/test";
import type { StandIn } from "../../tools/stand-in-server";
import { expect, test } from "./fixtures";
import { holdChunk } from "./support/chunks";

const navigationEntries = (page: Page) =>
  page
    .getByRole("navigation")
    .getByRole("button")
    .evaluateAll((all) => all.map((button) => button.ariaLabel));

test("a damaged store blocks start-up until a retry finds it mended", async ({ app, page, client }) => {
  const store = join(client.dataFolder, "profiles.json");
  mkdirSync(client.dataFolder);
  writeFileSync(store, "{ damaged");
  await app.start();
  await expect(page.getByText("TARN could not load the local startup data.")).toBeVisible();
  await app.expectWellFormed();

  // Without a window, the native side refuses to close one.
  await app.button("Close TARN").click();
  await expect(page.getByText("TARN could not close automatically. Close the window manually.")).toBeVisible();
  expect(new URL(page.url()).hash).toBe("");

  rmSync(store);
  await app.button("Retry startup check").click();
  await app.expectRoute("profiles");
});

/** Runs in the page: notes whether the loading page was ever put on it, however briefly. */
function watchForLoadingPage() {
  new MutationObserver(() => {
    const html = document.documentElement;
    if (html.textContent?.includes("Checking the local startup data.")) html.dataset.loadingShown = "";
  }).observe(document, { childList: true, subtree: true });
}

const facesAskedFor = (page: Page) =>
  page.evaluate(() =>
    [...document.fonts].filter((face) => face.status !== "unloaded").map((face) => `${face.weight} ${face.family}`),
  );

test("the first screen comes without the loading page, unless the local data is slow to come", async ({
  app,
  page,
  host,
}) => {
  // With the clock paused, the page waits for its data for as long as the test likes. The page's clock runs from its
  // install until the pause, which must not lie behind it: from the epoch, it cannot have reached the present.
  await page.clock.install({ time: 0 });
  await page.clock.pauseAt(new Date());
  await page.addInitScript(watchForLoadingPage);
  await app.start();
  await app.expectRoute("profiles");
  await expect(page.getByRole("heading", { name: "Server Profiles" })).toBeVisible();
  await expect(page.locator("html")).not.toHaveAttribute("data-loading-shown");

  const release = host.hold("load_client_settings");
  await page.reload();
  await expect.poll(() => host.callsOf("load_client_settings").length).toBe(2);
  // Nothing is drawn yet, but the first screen's faces are on their way.
  await expect(page.locator("#root")).toBeEmpty();
  expect((await facesAskedFor(page)).toSorted()).toEqual(
    [
      "400 Inter",
      "500 Inter",
      "600 Inter",
      "600 Plus Jakarta Sans",
      "700 Plus Jakarta Sans",
      "400 JetBrains Mono",
    ].toSorted(),
  );
  await page.clock.runFor(250);
  await expect(page.getByText("Checking the local startup data.")).toBeVisible();
  release();
  await app.expectRoute("profiles");
});

test("before a sign-in the main pages are out of reach", async ({ app, page }) => {
  await app.start();
  await app.expectRoute("profiles");
  const navigation = page.getByRole("navigation", { name: "Primary" });
  await expect(navigation.getByRole("button")).toHaveCount(14);
  await expect(navigation.getByRole("button", { disabled: false })).toHaveAccessibleName("Server Profiles");

  await app.goTo("events-export");
  await expect(page.getByRole("heading", { name: "Sign-in required" })).toBeVisible();
  await expect(app.button("Events")).toHaveAttribute("aria-current", "page");

  await page.getByRole("button", { name: "Open account menu" }).click();
  await expect(page.getByRole("menuitem", { disabled: false })).toHaveText(["Server Profiles", "Donate to TARN!"]);
  await app.expectWellFormed();
});

test("an account sees only the pages it may, and the guard moves it off the others", async ({ app, page, server }) => {
  await app.signIn(undefined, server.directory.addUserWith(["audit.view", "users.view"]));
  await app.expectRoute("audit");
  expect(await navigationEntries(page)).toEqual(["Server Profiles", "Client Settings", "Users & Roles", "Audit"]);

  const historyLength = await page.evaluate(() => history.length);
  await app.button("Users & Roles").click();
  await app.expectRoute("operators");
  expect(await page.evaluate(() => history.length)).toBe(historyLength);

  await page.evaluate(() => location.assign("#/backups"));
  await app.expectRoute("audit");
  expect(server.traffic.requestsTo("GET /api/backups")).toEqual([]);
  expect(server.traffic.requestsTo("GET /api/server/snapshot")).toEqual([]);
});

test("only a permission that is true opens a page", async ({ app, page, server }) => {
  const permissions = { "audit.view": true, "logs.view": 1, "users.view": "yes", "backups.view": "false" };
  server.traffic.override("POST /api/auth/refresh", { body: { ...server.sessions.open(server.owner), permissions } });
  await app.signIn();
  await page.evaluate(() => location.assign("#/logs"));
  await app.expectRoute("audit");
  expect(await navigationEntries(page)).toEqual(["Server Profiles", "Client Settings", "Audit"]);
  await expect(app.button("Refresh audit log")).toBeEnabled();
  expect(server.traffic.requestsTo("GET /api/logs")).toEqual([]);
});

test("a sign-in answer without user and permissions still gives a page", async ({ app, page, server }) => {
  const body = { ...server.sessions.open(server.owner), user: null, permissions: null };
  server.traffic.override("POST /api/auth/refresh", { body });
  await app.signIn();
  await app.expectRoute("change-password");
  await expect(page.getByRole("button", { name: "Open account menu" })).toBeVisible();
});

test("a dialog takes the focus, keeps it and gives it back", async ({ app, page }) => {
  await app.signIn("profiles");
  await app.button("Delete selected profile").press("Enter");
  await expect(app.dialog).toBeFocused();
  for (const name of ["Confirm delete profile", "Cancel", "Confirm delete profile"]) {
    await page.keyboard.press("Tab");
    await expect(app.button(name)).toBeFocused();
  }
  await page.keyboard.press("Shift+Tab");
  await page.keyboard.press("Enter");
  await expect(app.button("Delete selected profile")).toBeFocused();
});

test("a toast stays while it is pointed at, and leaves by itself afterwards", async ({ app, page }) => {
  await page.clock.install();
  await app.signIn("client-settings");
  await app.button("Save client settings").click();
  await app.expectToast("Client settings saved.");
  await page.clock.fastForward(60_000);
  await app.expectToast("Client settings saved.");

  await app.toast.getByRole("status").hover();
  await page.mouse.move(0, 0);
  await page.clock.fastForward(6000);
  await expect(app.toast).toBeHidden();
});

test("the banner follows a server that goes away and returns", async ({ app, server }) => {
  await app.signIn();
  await expect(app.page.getByRole("article", { name: "TARN event stream" })).toContainText("Connected");
  server.listener.goAway();
  await expect(app.banner).toContainText("Live updates reconnecting");
  await app.expectWellFormed();
  server.listener.comeBack();
  await expect(app.banner).toBeHidden();
});

test("the banner stays as it was while the stream tries again, until the attempt ends", async ({
  app,
  page,
  server,
}) => {
  await app.signIn("dashboard");
  const stream = page.getByRole("article", { name: "TARN event stream" }).locator("strong");
  await expect(stream).toHaveText("Connected");
  const ticket = server.traffic.override("POST /api/auth/ws-ticket", { hold: true });
  (await server.stream.connected()).terminate();
  await ticket.reached;
  await expect(stream).toHaveText("Connecting");
  // Not a wait: the attempt stays where it is until the ticket is answered.
  expect(await app.banner.allTextContents()).toEqual([expect.stringContaining("Live updates reconnecting")]);
  ticket.release();
  await expect(stream).toHaveText("Connected");
  await expect(app.banner).toBeHidden();
});

test("a page whose code cannot be loaded says so in its place without its address, and tries again on request", async ({
  app,
  page,
  server,
}) => {
  await page.route("**/assets/PlayersPage-*.js", (route) => route.abort());
  app.allowConsoleError(/PlayersPage|module|Failed to load|could not be loaded/i);
  await app.signIn("players");
  const failure = page.getByRole("alert");
  await expect(failure).toHaveText("This page could not be loaded.Try again");
  await app.goTo("dashboard");
  await expect(page.getByRole("article", { name: "TARN events" })).toBeVisible();
  expect(server.traffic.requestsTo("GET /api/players")).toEqual([]);

  await app.goTo("players");
  await expect(failure).toContainText("This page could not be loaded.");
  await page.unroute("**/assets/PlayersPage-*.js");
  // With no page to leave, the page's own loading state stands in until its code is in.
  const held = await holdChunk(page, "PlayersPage");
  await failure.getByRole("button", { name: "Try again" }).click();
  await held.reached;
  await expect(page.getByRole("heading", { name: "Players" })).toBeVisible();
  await expect(page.getByRole("status").filter({ hasText: "Loading this page..." })).toBeVisible();
  held.release();
  await expect(app.button("Refresh players")).toBeVisible();
});

test("a page's code and rules are read only once its button is pointed at or focused, or the page is asked for", async ({
  app,
  page,
}) => {
  const read: string[] = [];
  page.on("request", (request) => read.push(new URL(request.url()).pathname));
  const filesOf = (name: string) =>
    read.filter((path) => path.startsWith(`/assets/${name}-`)).map((path) => path.slice(path.lastIndexOf(".")));
  const codeAndRules = [".css", ".js"];
  await app.signIn("dashboard");
  await expect(page.getByRole("article", { name: "TARN events" })).toBeVisible();
  expect([filesOf("PlayersPage"), filesOf("BackupsPage")]).toEqual([[], []]);

  await app.button("Players").hover();
  await expect.poll(() => filesOf("PlayersPage").toSorted()).toEqual(codeAndRules);
  await app.button("Backups").focus();
  await expect.poll(() => filesOf("BackupsPage").toSorted()).toEqual(codeAndRules);
  await app.button("Players").click();
  await expect(app.button("Refresh players")).toBeVisible();
  expect(filesOf("PlayersPage").toSorted()).toEqual(codeAndRules);
  expect(filesOf("SchedulesPage")).toEqual([]);
});

/** Runs in the page: the buttons whose middle a pointer cannot reach, because something else lies over it. */
function coveredButtons() {
  return [...document.querySelectorAll<HTMLElement>("header button, .status-banner button, .app-shell-main button")]
    .filter((button) => button.checkVisibility())
    .filter((button) => {
      const { left, top, width, height } = button.getBoundingClientRect();
      const hit = document.elementFromPoint(left + width / 2, top + height / 2);
      return top + height / 2 < innerHeight && !button.contains(hit);
    })
    .map((button) => button.ariaLabel ?? button.textContent);
}

test("a long error notice lies over no control, and shows its first lines with the rest scrolling into their room", async ({
  app,
  page,
  server,
}) => {
  await app.signIn("players");
  server.listener.changeCertificate({ keepConnections: true });
  await app.button("Refresh players").click();
  await app.expectErrorToast("Pinned server identity mismatch.");
  await expect(app.banner).toContainText("Server identity mismatch");

  for (const size of [
    { width: 1280, height: 860 },
    { width: 1080, height: 720 },
  ]) {
    await page.setViewportSize(size);
    expect(await page.evaluate(coveredButtons), `${size.width}`).toEqual([]);
  }
  const notice = app.toast.getByRole("alert");
  const lines = async () =>
    notice
      .locator(".notification-text")
      .evaluate((text) => text.getBoundingClientRect().height / Number.parseFloat(getComputedStyle(text).lineHeight));
  expect(await lines()).toBeLessThanOrEqual(2);
  // The rest scrolls into the same room, by wheel or by keyboard.
  await app.toast.getByRole("button", { name: "Show more" }).click();
  expect(await lines()).toBeLessThanOrEqual(2);
  const text = notice.locator(".notification-text");
  await text.focus();
  await page.keyboard.press("End");
  await expect.poll(() => text.evaluate((box) => box.scrollTop + box.clientHeight >= box.scrollHeight - 1)).toBe(true);
  await expect(text).toContainText("Replace trust from Server Profiles before continuing.");
  await expect(app.toast.getByRole("button", { name: "Show less" })).toHaveAttribute("aria-expanded", "true");
  expect(await page.evaluate(coveredButtons)).toEqual([]);
  await app.banner.getByRole("button", { name: "Replace trust" }).click();
  await app.dialog.getByRole("button", { name: "Replace trust" }).click();
  await app.expectToast("Replaced the pinned server identity for this profile.");
});

test("fields of addresses, names and commands are not spell-checked", async ({ app }) => {
  await app.signIn();
  for (const [route, label] of [
    ["profiles", "Server base URL"],
    ["console", "Freeform console command"],
  ] as const) {
    await app.goTo(route);
    await expect(app.field(label), label).toHaveAttribute("spellcheck", "false");
  }
});

test("the current page's navigation entry and the focused one look different", async ({ app, page }) => {
  await app.signIn("dashboard");
  await app.button("Players").focus();
  await page.keyboard.press("Shift+Tab");
  const looks = () =>
    page.getByRole("navigation", { name: "Primary" }).evaluate((navigation) =>
      [...navigation.querySelectorAll("button")]
        .filter((button) => button.matches(".active, :focus-visible"))
        .map((button) => {
          const style = getComputedStyle(button);
          return {
            name: button.ariaLabel,
            edge: style.borderColor,
            ring: style.outlineStyle === "none" ? null : style.outlineColor,
          };
        }),
    );
  const [current, focused] = await looks();
  expect([current?.name, focused?.name]).toEqual(["Dashboard", "Events"]);
  // Neither the focus ring nor the current page's edge may pass for the other.
  expect(focused?.ring).not.toBeNull();
  expect(focused?.ring).not.toBe(current?.edge);
  expect(current?.ring).toBeNull();
});

/** Runs in the page: where each control of the window stands, and whether a notice lies over the page or the header. */
function layout() {
  const controls = [
    ...document.querySelectorAll<HTMLElement>(
      "header button, .status-banner button, .app-shell-main :is(button, input, textarea, [role=combobox])",
    ),
  ].filter((control) => control.checkVisibility());
  const toast = document.querySelector(".notification-toast")?.getBoundingClientRect();
  const overlaps = (box: Element | null) => {
    const area = box?.getBoundingClientRect();
    return !!toast && !!area && toast.top < area.bottom && area.top < toast.bottom;
  };
  return {
    places: controls.map((control) => {
      const { left, top, width, height } = control.getBoundingClientRect();
      return { name: control.ariaLabel ?? control.textContent ?? "", box: [left, top, width, height] };
    }),
    covering: overlaps(document.querySelector("header")) || overlaps(document.querySelector(".app-shell-main")),
  };
}

test.describe("a notice that comes and goes", () => {
  test.use({ standIn: { world: "running" } });
  const pages = [
    {
      route: "players",
      arrange: async ({ server }: { server: StandIn }) => server.players.add({ name: "Juniper", isOnline: true }),
      // A failure would also bring the page's own account of it: the success alone brings only a notice.
      notice: "Players roster refreshed.",
      press: "Refresh players",
    },
    {
      route: "schedules",
      arrange: async ({ server }: { server: StandIn }) => server.schedules.add({ name: "Nightly save" }),
      open: "Nightly save",
      fault: "POST /api/scheduler/tasks/:id/run",
      press: "Run Now",
    },
  ] as const;

  for (const { route, arrange, press, ...page } of pages) {
    test(`moves no control of ${route} and lies over none, at either window size`, async ({ app, host, server }) => {
      await arrange({ server });
      await app.signIn(route);
      if ("open" in page) await app.page.getByRole("list", { name: "Tasks" }).getByText(page.open).click();
      const unmoved = async (before: Awaited<ReturnType<typeof layout>>, step: string) => {
        const now = await app.page.evaluate(layout);
        expect(now.covering, step).toBe(false);
        expect(
          now.places.map(({ name }) => name),
          step,
        ).toEqual(before.places.map(({ name }) => name));
        now.places.forEach(({ name, box }, index) => {
          const moved = box.some((edge, side) => Math.abs(edge - (before.places[index]?.box[side] ?? 0)) > 1);
          expect(moved, `${step}: ${name} ${box} was ${before.places[index]?.box}`).toBe(false);
        });
      };
      for (const size of [
        { width: 1280, height: 860 },
        { width: 1080, height: 720 },
      ]) {
        await app.page.setViewportSize(size);
        await expect(app.button(press)).toBeEnabled();
        await host.settled();
        const before = await app.page.evaluate(layout);
        if ("fault" in page)
          server.traffic.override(page.fault, { status: 500, body: { message: "x ".repeat(400) }, once: true });
        await app.button(press).click();
        await expect(app.toast.getByText("notice" in page ? page.notice : /^500 /)).toBeVisible();
        await unmoved(before, `${size.width}: arrived`);
        await app.saveScreenshots(`notice-${route}`);
        if ("fault" in page) {
          await app.toast.getByRole("button", { name: "Show more" }).click();
          await unmoved(before, `${size.width}: expanded`);
        }
        await app.toast.getByRole("button", { name: "Dismiss notification" }).click();
        await expect(app.toast).toBeHidden();
        await unmoved(before, `${size.width}: gone`);
      }
    });
  }
});

test("a notice dismissed by keyboard hands the focus back to where it came from, not to the window's top", async ({
  app,
  page,
}) => {
  await app.signIn("players");
  const refresh = app.button("Refresh players");
  await refresh.focus();
  await page.keyboard.press("Enter");
  await app.expectToast("Players roster refreshed.");
  await expect(refresh).toBeFocused();
  await app.toast.getByRole("button", { name: "Dismiss notification" }).focus();
  await page.keyboard.press("Enter");
  await expect(app.toast).toBeHidden();
  await expect(refresh).toBeFocused();
  await page.keyboard.press("Tab");
  await expect(page.locator(".app-shell-main :focus")).toHaveCount(1);
});

/** What of the header the element lies over: the identity's parts, the account menu and the navigation's buttons. */
const coveredBy = (element: Locator) =>
  element.evaluate((over) => {
    const box = over.getBoundingClientRect();
    const parts = document.querySelectorAll(".app-identity > *, .app-account > *, .app-header nav button");
    return [...parts]
      .filter((part) => {
        const { left, right, top, bottom } = part.getBoundingClientRect();
        return left < box.right && right > box.left && top < box.bottom && bottom > box.top;
      })
      .map((part) => part.textContent || part.outerHTML.slice(0, 40));
  });

test("a keyboard user skips the header and the navigation with the first tab stop", async ({ app, page }) => {
  for (const [route, heading] of [
    ["dashboard", "Dashboard"],
    ["players", "Players"],
    ["schedules", "Task Schedules"],
  ] as const) {
    if (route === "dashboard") await app.signIn(route);
    else await app.goTo(route);
    // From the window's top, where a page that was just opened starts.
    await page.mouse.click(1, 1);
    await page.keyboard.press("Tab");
    const skip = page.getByRole("link", { name: "Skip to content" });
    await expect(skip).toBeFocused();
    await expect(skip).toBeInViewport({ ratio: 1 });
    for (const width of [1280, 1080]) {
      await page.setViewportSize({ width, height: width === 1280 ? 860 : 720 });
      expect(await coveredBy(skip), `${route} at ${width}`).toEqual([]);
    }
    await app.saveScreenshots(`skip-link-${route}`);
    await page.keyboard.press("Enter");
    await expect(page.locator(".app-shell-main :focus")).toHaveText(heading);
    await app.expectRoute(route);
    await page.keyboard.press("Tab");
    await expect(page.locator(".app-shell-main :focus")).toHaveCount(1);
    await expect(page.locator(".app-shell-main :focus")).not.toHaveText(heading);
  }
});
