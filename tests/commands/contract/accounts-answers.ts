import { nullable, type Shape } from "./shape";

export const SetupStatusResponse = { authState: "text", message: nullable("text"), readiness: "json" } satisfies Shape;

export const LoginResponse = {
  accessToken: "text",
  accessTokenExpiresAt: "text",
  refreshToken: "text",
  refreshTokenExpiresAt: "text",
  user: "json",
  permissions: "json",
} satisfies Shape;

const UserAccount = {
  id: "text",
  username: "text",
  roleId: "text",
  roleName: "text",
  isEnabled: "flag",
  createdAt: "text",
  updatedAt: "text",
  activeSessionCount: "integer",
} satisfies Shape;

export const BootstrapOwnerStatusResponse = {
  required: "flag",
  resolved: "flag",
  mayResolve: "flag",
  hostLocalRecoveryAllowed: "flag",
  bootstrapOwnerUserId: nullable("text"),
  bootstrapOwner: nullable(UserAccount),
  enabledOwnerCount: "integer",
  message: nullable("text"),
  blockedActions: nullable(["text"]),
  candidates: [UserAccount],
} satisfies Shape;

export const UserListResponse = { items: [UserAccount] } satisfies Shape;

export const UserMutationResponse = { user: UserAccount, reauthRequired: nullable("flag") } satisfies Shape;

const RoleRecord = {
  id: "text",
  name: "text",
  permissions: "json",
  createdAt: "text",
  updatedAt: "text",
  assignedUserCount: "integer",
  isBuiltIn: "flag",
} satisfies Shape;

export const RoleListResponse = { items: [RoleRecord] } satisfies Shape;

export const RoleMutationResponse = { role: RoleRecord } satisfies Shape;

const OperatorAccount = {
  id: "text",
  username: "text",
  roleId: "text",
  roleName: "text",
  isEnabled: "flag",
  createdAt: "text",
} satisfies Shape;

export const OperatorListResponse = { items: [OperatorAccount] } satisfies Shape;

export const OperatorMutationResponse = { operator: OperatorAccount, reauthRequired: nullable("flag") } satisfies Shape;
