import type { RoutePattern } from "../../tools/stand-in-server/core/traffic";
import { expect, test } from "./fixtures";
import type { App } from "./support/app";

// Forms that close, or end the session, once their save succeeds: what they sent is all they keep, so nothing may be
// typed into them while the save is under way. The keyboard stays in the field that sent it.
const forms: {
  form: string;
  route: RoutePattern;
  open: (app: App) => Promise<unknown>;
  typed: Record<string, string>;
  /** Where Enter sends the form. */
  sentFrom: string;
  locked?: (app: App) => ReturnType<App["field"]>;
}[] = [
  {
    form: "the user dialog",
    route: "POST /api/users",
    open: (app) => app.button("Add user").click(),
    typed: { Username: "ada", Password: "ada's own password" },
    sentFrom: "Password",
    locked: (app) => app.page.getByRole("combobox", { name: "Role", exact: true }),
  },
  {
    form: "the role dialog",
    route: "POST /api/roles",
    open: (app) => app.button("Add role").click(),
    typed: { "Role name": "Scribe" },
    sentFrom: "Role name",
    locked: (app) => app.field("View managed logs"),
  },
  {
    form: "the password change",
    route: "POST /api/auth/change-password",
    open: (app) => app.goTo("change-password"),
    typed: {
      "Current password": "wrong password",
      "New password": "a new long password",
      "Confirm new password": "a new long password",
    },
    sentFrom: "Confirm new password",
  },
];

for (const { form, route, open, typed, sentFrom, locked } of forms) {
  test(`nothing can be typed into ${form} while its save is under way`, async ({ app, server }) => {
    await app.signIn("operators");
    await open(app);
    const fields = Object.entries(typed);
    for (const [label, value] of fields) await app.field(label).fill(value);
    const last = app.field(sentFrom);

    const save = server.traffic.override(route, { hold: true, once: true, status: 409, body: "busy" });
    await last.press("Enter");
    await save.reached;
    for (const [label] of fields) await expect(app.field(label)).not.toBeEditable();
    if (locked) await expect(locked(app)).toBeDisabled();
    await expect(last).toBeFocused();
    await app.page.keyboard.type(" more");
    await expect(last).toHaveValue(typed[sentFrom] ?? "");

    save.release();
    await expect(app.toast.getByRole("alert")).toBeVisible();
    for (const [label, value] of fields) await expect(app.field(label)).toHaveValue(value);
    await expect(last).toBeFocused();
    await expect(last).toBeEditable();
    if (locked) await expect(locked(app)).toBeEnabled();
  });
}
