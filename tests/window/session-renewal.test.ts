import { expect, onTestFinished } from "vitest";
import { type RouteName, type StandIn, startStandIn } from "../../tools/stand-in-server";
import { fill, press, waitForText } from "../support/desktop/page";
import { saveSignIn } from "../support/desktop/sign-in";
import { until } from "../support/until";
import { ClientWindow } from "../support/window";
import { test } from "./fixtures";

/** Presses the button and waits until its request has reached the server, accepted or not. */
async function act(window: ClientWindow, server: StandIn, button: string, request: RouteName) {
  const before = server.traffic.requestsTo(request).length;
  await press(window, button);
  await until(`the request of ${button}`, () => server.traffic.requestsTo(request).length > before);
}

test("through several lifetimes of the access token no action meets an expired one, and nothing asks for a sign-in", async ({
  startDesktop,
}) => {
  // The client renews a token 1.2 s before it expires, and on a loaded machine a request sent with it just before then
  // may arrive after that. The grace lets it arrive up to 5 s later, and still refuses a token that is never renewed
  // ahead in the first round or two.
  const server = await startStandIn({ world: "running", accessTokenLifetimeMs: 6_000, accessTokenGraceMs: 4_000 });
  onTestFinished(() => server.close());
  const desktop = await startDesktop({ keyring: true });
  await saveSignIn(desktop, server);
  const window = await ClientWindow.open(desktop);
  await waitForText(window, "Operational controls");
  const renewals = () => server.traffic.requestsTo("POST /api/auth/refresh").length;
  const first = renewals();

  // A round takes some seconds, so the rounds span renewal after renewal.
  while (renewals() < first + 5) {
    await press(window, "Dashboard");
    await act(window, server, "Save world", "POST /api/server/save");
    await press(window, "Stop server");
    await act(window, server, "Confirm stop server", "POST /api/server/runtime/stop");
    await act(window, server, "Start server", "POST /api/server/runtime/start");
    await press(window, "Players");
    await act(window, server, "Refresh players", "GET /api/players");
    await press(window, "Console");
    await fill(window, "Freeform console command", "ShowPlayers");
    await act(window, server, "Queue command", "POST /api/console/command");
    await press(window, "Audit");
    await act(window, server, "Refresh audit log", "GET /api/audit");
    expect(server.sessions.refusedAccessTokens).toBe(0);
  }

  expect(await window.evaluate("location.hash")).toBe("#/audit");
  const alerts = "[...document.querySelectorAll('[role=alert]')].map((alert) => alert.textContent)";
  expect(await window.evaluate(alerts)).toEqual([]);
  expect(await window.evaluate("document.querySelector('.status-banner')?.textContent ?? ''")).toBe("");
});
