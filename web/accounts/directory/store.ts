import { useMemo } from "react";
import type { BootstrapOwnerStatusResponse, RoleRecord, UserAccount } from "../../bridge";
import { builtOnFirstUse, createServerStore } from "../../shell";

export interface Directory {
  users: UserAccount[];
  roles: RoleRecord[];
  bootstrapOwnerStatus: BootstrapOwnerStatusResponse | null;
  /** Why the last load failed: the page says so where the lists would be. */
  loadFailure: string | null;
}

export const useDirectory = createServerStore<Directory>(() => ({
  users: [],
  roles: [],
  bootstrapOwnerStatus: null,
  loadFailure: null,
}));

/** Its name is fixed, and it cannot be deleted. */
export const ownerRoleId = "owner";

const nameOrder = builtOnFirstUse(() => new Intl.Collator(undefined, { sensitivity: "base" }));
export const compareNames = (a: string, b: string) => nameOrder().compare(a, b);

export function useSortedRoles() {
  const roles = useDirectory((state) => state.roles);
  return useMemo(() => roles.toSorted((a, b) => compareNames(a.name, b.name)), [roles]);
}

export const roleOptions = (roles: RoleRecord[]) => roles.map(({ id, name }) => ({ value: id, label: name }));
