export { changePasswordPage, loginPage, ownerBootstrapPage, usersAndRolesPage } from "./pages";
export { logOut } from "./session/actions";
export { SignInRequiredPanel } from "./session/SignInRequiredPanel";
