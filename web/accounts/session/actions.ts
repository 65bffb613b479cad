import { commandClient } from "../../bridge";
import {
  closeAccountMenu,
  completeSignIn,
  createServerStore,
  dropSession,
  holdUnsavedWork,
  mayDiscardUnsavedWork,
  notify,
  notifyError,
  notifyFailure,
  preloadRoute,
  type RouteKey,
  restoreSession,
  runAction,
  runLocalAction,
  selectedProfile,
  setRoute,
  useSessionStore,
} from "../../shell";

export const minimumPasswordLength = 10;
export const ownerPasswordRule = "Owner passwords must be at least 10 characters long.";

export const usePasswordChange = createServerStore(() => ({ currentPassword: "", newPassword: "", confirmation: "" }));

// What is typed to sign in stays while the user looks at another page, and belongs to the selected server alone.
export const useSignInForm = createServerStore(() => ({ username: "", password: "" }));
export const useOwnerSetupForm = createServerStore(() => ({ token: "", username: "", password: "" }));

/** For when the server has ended the session. */
export function endSignIn(route: RouteKey) {
  dropSession();
  closeAccountMenu();
  setRoute(route);
}

export async function signIn(username: string, password: string) {
  const profile = selectedProfile();
  if (!profile) return;
  await runLocalAction("login", async () => {
    // The dashboard's code is read while the server checks the password.
    void preloadRoute("dashboard");
    const loginResult = await commandClient.loginOwner(profile, username, password);
    useSignInForm.setState({ username: "", password: "" });
    await completeSignIn(profile, loginResult, "dashboard", "Operator sign-in succeeded.");
  });
}

function noteOwnerCreated() {
  const { serverProbe } = useSessionStore.getState();
  if (!serverProbe) return;
  const setupStatus = {
    ...serverProbe.setupStatus,
    authState: "login_available",
    message: "Owner setup is complete. The management tools are now available.",
  };
  useSessionStore.setState({ serverProbe: { ...serverProbe, setupStatus } });
}

export async function setUpOwner(token: string, username: string, password: string) {
  const profile = selectedProfile();
  if (!profile) return;
  if (password.length < minimumPasswordLength) return notifyError(ownerPasswordRule);

  await runLocalAction("owner-setup", async () => {
    await commandClient.initializeOwner(profile, token, username, password);
    useOwnerSetupForm.setState({ token: "", username: "", password: "" });
    // The token is spent now: whatever follows, the setup page has nothing left to offer.
    const loginResult = await commandClient
      .loginOwner(profile, username, password)
      .finally(noteOwnerCreated)
      .catch((failure: unknown) => {
        setRoute("login");
        throw failure;
      });
    await completeSignIn(profile, loginResult, "install", "Owner account created. You are now signed in.");
  });
}

export async function restoreSavedSession() {
  const profile = selectedProfile();
  if (!profile) return;
  notify("");
  const outcome = await restoreSession(profile, {
    origin: "user",
    failureRoute: "profiles",
    successRoute: "dashboard",
  });
  if (outcome.kind === "nothing-saved") notifyError("No saved session was available for this profile.");
  if ("failure" in outcome) notifyFailure(outcome.failure);
}

export async function logOut() {
  // The menu's choice is made: a no to the question leaves the page as it was, without the menu over it.
  closeAccountMenu();
  if (!(await mayDiscardUnsavedWork("Log out and discard your unsaved changes?"))) return;
  await runAction("logout", async ({ profile }) => {
    await commandClient.logoutOwner(profile);
    endSignIn("login");
    return "Signed out and cleared the saved session for this profile.";
  });
}

export async function changePassword() {
  const { currentPassword, newPassword, confirmation } = usePasswordChange.getState();
  if (!currentPassword.trim() || newPassword.length < minimumPasswordLength)
    return notifyError("Enter the current password and a new password of at least 10 characters.");
  if (newPassword !== confirmation) return notifyError("The new password confirmation does not match.");

  await runAction("change-password", async ({ profile, accessToken }) => {
    await commandClient.changeOwnerPassword(profile, accessToken, currentPassword, newPassword);
    // The server ends the session, and the same operator signs in next, under the new password.
    holdUnsavedWork();
    endSignIn("profiles");
    return "Password changed. Please sign in again with your new password.";
  });
}
