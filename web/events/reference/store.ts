import { searchTerm } from "../search";
import { useWorkspace } from "../workspace/store";
import { createWorkspaceStore } from "../workspace/visit";
import { allCategories } from "./groups";

export type Availability = "all" | "always-available" | "when-available";

export const useReferenceFilters = createWorkspaceStore<{ search: string; availability: Availability }>(() => ({
  search: "",
  availability: "all",
}));

export const useSearchTerm = () => useReferenceFilters(({ search }) => searchTerm(search));

export type CategorizedSection = "globalVariable" | "eventVariable" | "function";

export const useSelectedCategories = createWorkspaceStore<Record<CategorizedSection, string>>(() => ({
  globalVariable: allCategories,
  eventVariable: allCategories,
  function: allCategories,
}));

export const selectCategory = (section: CategorizedSection, category: string) =>
  useSelectedCategories.setState({ [section]: category });

useWorkspace.subscribe(({ draft }, before) => {
  if (draft?.eventTypeKey !== before.draft?.eventTypeKey) selectCategory("eventVariable", allCategories);
});
