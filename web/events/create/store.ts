import { mayDiscardDraft } from "../workspace/editing";
import { clearStatus } from "../workspace/status";
import { canManage, useWorkspace } from "../workspace/store";
import { createWorkspaceStore } from "../workspace/visit";

export type CreateMode = "chooser" | "template" | "recipe";

export const allTemplateEventTypes = "__all_template_event_types__";

type CreateState = { mode: CreateMode | null; templateSearch: string; templateEventType: string };

export const useCreateDialog = createWorkspaceStore<CreateState>(() => ({
  mode: null,
  templateSearch: "",
  templateEventType: allTemplateEventTypes,
}));

export const showCreateMode = (mode: CreateMode) => useCreateDialog.setState({ mode });

export const closeCreateDialog = () => useCreateDialog.setState({ mode: null });

export async function openCreateDialog() {
  if (!canManage() || useWorkspace.getState().eventTypes.length === 0 || !(await mayDiscardDraft())) return;
  clearStatus();
  useCreateDialog.setState({ ...useCreateDialog.getInitialState(), mode: "chooser" });
}
