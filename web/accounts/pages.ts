import { pageChunk } from "../shell";

export const usersAndRolesPage = pageChunk(
  async () => (await import("./directory/UsersAndRolesPage")).UsersAndRolesPage,
);
export const changePasswordPage = pageChunk(
  async () => (await import("./session/ChangePasswordPage")).ChangePasswordPage,
);
