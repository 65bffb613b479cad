export { UsersAndRolesPage } from "./directory/UsersAndRolesPage";
export { logOut } from "./session/actions";
export { ChangePasswordPage } from "./session/ChangePasswordPage";
export { LoginPage } from "./session/LoginPage";
export { OwnerBootstrapPage } from "./session/OwnerBootstrapPage";
export { SignInRequiredPanel } from "./session/SignInRequiredPanel";
