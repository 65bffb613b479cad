import {
  type CreateUserInput,
  commandClient,
  describeCommandError,
  type UpdateRoleInput,
  type UpdateUserInput,
  type UserAccount,
} from "../../bridge";
import {
  createLoadKey,
  grants,
  runAction,
  runLoad,
  type Session,
  useAutomaticLoad,
  useBusy,
  useLoginResult,
} from "../../shell";
import { endSignIn } from "../session/actions";
import { compareNames, type Directory, useDirectory } from "./store";

const expiredWhile = (doing: string) =>
  `The saved session expired while ${doing}. Sign in again for this server profile.`;

const loadOptions = {
  retry: expiredWhile("loading users and roles"),
  recover: expiredWhile("loading users and roles"),
};

let changeCount = 0;

/** Shows the outcome of an action in the lists. */
function applyChange(change: (directory: Directory) => Partial<Directory>) {
  changeCount += 1;
  useDirectory.setState(change);
}

async function fetchDirectory(session: Session): Promise<void> {
  try {
    await fetchLists(session);
  } catch (failure) {
    useDirectory.setState({ loadFailure: describeCommandError(failure) });
    throw failure;
  }
}

async function fetchLists(session: Session): Promise<void> {
  const { profile, accessToken, permissions } = session;
  const changesBefore = changeCount;
  const mayViewUsers = grants(permissions, "users.view");
  const users = mayViewUsers ? (await commandClient.listUsers(profile, accessToken)).items : [];
  const roles = grants(permissions, "roles.view") ? (await commandClient.listRoles(profile, accessToken)).items : [];
  const bootstrapOwnerStatus = mayViewUsers ? await commandClient.getBootstrapOwnerStatus(profile, accessToken) : null;
  // Lists read before a change would undo it on the screen.
  if (changeCount !== changesBefore) return fetchLists(session);
  useDirectory.setState({ users, roles, bootstrapOwnerStatus, loadFailure: null });
}

const reloadSilently = () => void runLoad("rbac-refresh", fetchDirectory, loadOptions);

export const loadUsersAndRoles = () =>
  runAction("rbac-refresh", (session) => fetchDirectory(session).then(() => "Users and roles refreshed."), loadOptions);

const directoryLoadKey = createLoadKey();

/** Loads once for each access token, and again when the live stream is back after an outage that it may have failed. */
export function useDirectoryLoad() {
  const accessToken = useLoginResult()?.accessToken ?? "";
  const loading = useBusy("rbac-refresh");
  useAutomaticLoad(reloadSilently, {
    key: directoryLoadKey,
    parts: [accessToken],
    ready: accessToken !== "" && !loading,
  });
}

const without = <Entry extends { id: string }>(entries: Entry[], id: string) =>
  entries.filter((entry) => entry.id !== id);

const putUser = (user: UserAccount) =>
  applyChange(({ users }) => ({
    users: [...without(users, user.id), user].sort((a, b) => compareNames(a.username, b.username)),
  }));

const change = (busyKey: string, doing: string, work: (session: Session) => Promise<string | undefined>) =>
  runAction(busyKey, work, { retry: expiredWhile(doing) });

export const createUser = (input: CreateUserInput) =>
  change("rbac-user-save", "creating a user", async ({ profile, accessToken }) => {
    const { user } = await commandClient.createUser(profile, accessToken, input);
    putUser(user);
    return `User ${user.username} created.`;
  });

export const updateUser = (userId: string, input: UpdateUserInput) =>
  change("rbac-user-save", "updating a user", async ({ profile, accessToken }) => {
    const { user, reauthRequired } = await commandClient.updateUser(profile, accessToken, userId, input);
    if (reauthRequired) {
      endSignIn("profiles");
      return "Your account changed. Sign in again to continue.";
    }
    putUser(user);
    reloadSilently();
    return `User ${user.username} updated.`;
  });

export const deleteUser = ({ id, username }: UserAccount) =>
  change("rbac-user-delete", "deleting a user", async ({ profile, accessToken }) => {
    await commandClient.deleteUser(profile, accessToken, id);
    applyChange(({ users }) => ({ users: without(users, id) }));
    reloadSilently();
    return `User ${username} deleted.`;
  });

export const createRole = (input: UpdateRoleInput) =>
  change("rbac-role-save", "creating a role", async ({ profile, accessToken }) => {
    const { role } = await commandClient.createRole(profile, accessToken, input);
    applyChange(({ roles }) => ({ roles: [...without(roles, role.id), role] }));
    return `Role ${role.name} created.`;
  });

export const updateRole = (roleId: string, input: UpdateRoleInput) =>
  change("rbac-role-save", "updating a role", async ({ profile, accessToken }) => {
    const { role } = await commandClient.updateRole(profile, accessToken, roleId, input);
    applyChange(({ roles }) => ({ roles: [...without(roles, role.id), role] }));
    reloadSilently();
    return `Role ${role.name} updated.`;
  });

export const deleteRole = ({ id, name }: { id: string; name: string }, replacementRoleId: string | null) =>
  change("rbac-role-delete", "deleting a role", async ({ profile, accessToken }) => {
    await commandClient.deleteRole(profile, accessToken, id, replacementRoleId);
    applyChange(({ roles }) => ({ roles: without(roles, id) }));
    reloadSilently();
    return `Role ${name} deleted.`;
  });

export const resolveBootstrapOwner = (userId: string) =>
  change("rbac-bootstrap-owner", "resolving the bootstrap owner", async ({ profile, accessToken }) => {
    const status = await commandClient.resolveBootstrapOwner(profile, accessToken, userId);
    applyChange(() => ({ bootstrapOwnerStatus: status }));
    return status.bootstrapOwner ? `Bootstrap owner resolved as ${status.bootstrapOwner.username}.` : undefined;
  });

export const recoverBootstrapOwner = (userId: string) =>
  change("rbac-bootstrap-owner", "recovering the bootstrap owner", async ({ profile, accessToken }) => {
    const status = await commandClient.recoverBootstrapOwner(profile, accessToken, userId);
    applyChange(() => ({ bootstrapOwnerStatus: status }));
    reloadSilently();
    return status.bootstrapOwner ? `Bootstrap owner recovered as ${status.bootstrapOwner.username}.` : undefined;
  });
