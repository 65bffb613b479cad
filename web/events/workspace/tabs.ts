import { type NormalizedClientSettings, useClientSettings } from "../../shell";
import { createWorkspaceStore } from "./visit";

export type EditorLayout = NormalizedClientSettings["eventEditorLayout"];

export type WorkspaceTab = "editor" | "reference" | "custom-functions" | "problems" | "preview";

/** The first is the one that a layout starts on. */
export const tabsOfLayout = {
  classic: ["editor", "reference", "custom-functions"],
  workspace: ["reference", "custom-functions", "problems", "preview"],
} as const satisfies Record<EditorLayout, WorkspaceTab[]>;

const useChosenTab = createWorkspaceStore<{ tab: WorkspaceTab | null }>(() => ({ tab: null }));

const shownTab = (layout: EditorLayout, chosen: WorkspaceTab | null): WorkspaceTab =>
  tabsOfLayout[layout].find((tab) => tab === chosen) ?? tabsOfLayout[layout][0];

export const currentLayout = () => useClientSettings.getState().eventEditorLayout;
export const useLayout = () => useClientSettings((settings) => settings.eventEditorLayout);

export const currentTab = () => shownTab(currentLayout(), useChosenTab.getState().tab);
export const useTab = () => shownTab(useLayout(), useChosenTab().tab);

/** Null stands for the layout's first tab. Reference data follows the tab: see `followReferenceNeed`. */
export const showTab = (tab: WorkspaceTab | null) => useChosenTab.setState({ tab });
