import { createWorkspaceStore } from "../workspace/visit";

/** What the list does not store in the client settings. */
export const useListState = createWorkspaceStore<{ search: string; openGroups: string[] }>(() => ({
  search: "",
  openGroups: [],
}));

export function toggleGroup(key: string) {
  useListState.setState(({ openGroups }) => ({
    openGroups: openGroups.includes(key) ? openGroups.filter((open) => open !== key) : [...openGroups, key],
  }));
}
