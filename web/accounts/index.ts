export { changePasswordPage, usersAndRolesPage } from "./pages";
export { logOut } from "./session/actions";
export { LoginPage } from "./session/LoginPage";
export { OwnerBootstrapPage } from "./session/OwnerBootstrapPage";
export { SignInRequiredPanel } from "./session/SignInRequiredPanel";
