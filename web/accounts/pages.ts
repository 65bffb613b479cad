import { Users } from "lucide-react";
import { declarePage, pageChunk } from "../shell";
import { LoginPage } from "./session/LoginPage";
import { OwnerBootstrapPage } from "./session/OwnerBootstrapPage";

export const loginPage = declarePage({ route: "login", title: "Sign in", page: LoginPage });

export const ownerBootstrapPage = declarePage({
  route: "owner-bootstrap",
  title: "Owner setup",
  page: OwnerBootstrapPage,
});

export const changePasswordPage = declarePage({
  route: "change-password",
  title: "Change Password",
  chunk: pageChunk(async () => (await import("./session/ChangePasswordPage")).ChangePasswordPage),
});

export const usersAndRolesPage = declarePage({
  route: "operators",
  title: "Users & Roles",
  permission: "users.view",
  entry: { group: "server", label: "Users & Roles", icon: Users, accent: "info" },
  chunk: pageChunk(async () => (await import("./directory/UsersAndRolesPage")).UsersAndRolesPage),
});
