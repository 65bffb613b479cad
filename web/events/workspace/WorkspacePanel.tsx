import { BookOpen, Braces, FileCode2, ListChecks, Play, TriangleAlert } from "lucide-react";
import type { ReactNode } from "react";
import { EmptyState, LoadingState, Tabs } from "../../shell";
import { hasDiagnosticSeverity } from "../badges";
import { SectionHeading } from "../controls/SectionHeading";
import { EditorActions } from "../editor/EditorActions";
import { EventEditorPanel } from "../editor/EventEditorPanel";
import { CustomFunctionsPanel } from "../functions/CustomFunctionsPanel";
import { PreviewPanel } from "../preview/PreviewPanel";
import { ProblemsPanel } from "../preview/ProblemsPanel";
import { ReferencePanel } from "../reference/ReferencePanel";
import { t } from "../texts";
import { currentValidation, useWorkspace, type WorkspaceState } from "./store";
import { showTab, tabsOfLayout, useLayout, useTab, type WorkspaceTab } from "./tabs";

export const workspacePanelId = "events-workspace-panel";

// The elements are made once, so that a change of tab does not render the panels again.
const panels: Record<WorkspaceTab, { label: string; content: ReactNode }> = {
  editor: { label: t("tabs.editor"), content: <EventEditorPanel /> },
  reference: { label: t("tabs.reference"), content: <ReferencePanel /> },
  "custom-functions": { label: t("tabs.customFunctions"), content: <CustomFunctionsPanel /> },
  problems: { label: t("tabs.problems"), content: <ProblemsPanel /> },
  preview: { label: t("tabs.preview"), content: <PreviewPanel /> },
};

const hasProblems = (state: WorkspaceState) =>
  ["error", "warning"].some((severity) => hasDiagnosticSeverity(currentValidation(state)?.diagnostics, severity));

const useHasDraft = () => useWorkspace(({ draft }) => draft !== null);

/** Each draft gets an editor of its own, which starts at the top and cannot undo its way into the script before. */
const useEditorKey = () => useWorkspace((state) => state.draftKey);

function TabPanel({ tab, hidden }: { tab: WorkspaceTab; hidden?: boolean }) {
  const { label, content } = panels[tab];
  return (
    // biome-ignore lint/a11y/noNoninteractiveTabindex: it scrolls, and may hold nothing else that takes the focus
    <div role="tabpanel" aria-label={label} tabIndex={0} hidden={hidden} className="panel events-pane events-tab-panel">
      {content}
    </div>
  );
}

function ClassicLayout() {
  const tab = useTab();
  const hasDraft = useHasDraft();
  const editorKey = useEditorKey();
  const loading = useWorkspace((state) => state.loading);
  const tabs = tabsOfLayout.classic.map((key) => ({ key, label: panels[key].label }));
  return (
    <div id={workspacePanelId} className="events-classic">
      {!hasDraft && (
        <SectionHeading
          title={t("editor.workspaceTitle")}
          description={t(loading ? "editor.workspaceLoading" : "editor.workspacePrompt")}
        />
      )}
      <div className="events-tab-bar">
        <Tabs<WorkspaceTab> label={t("editor.workspaceTitle")} tabs={tabs} value={tab} onChange={showTab} />
        {tab === "editor" && <EditorActions />}
      </div>
      <TabPanel key={tab === "editor" ? editorKey : tab} tab={tab} />
    </div>
  );
}

function NoDraft() {
  const loading = useWorkspace((state) => state.loading);
  return (
    <>
      <SectionHeading title={t("editor.workspaceTitle")} />
      {loading ? (
        <LoadingState>{t("editor.workspaceLoading")}</LoadingState>
      ) : (
        <EmptyState icon={FileCode2}>{t("editor.workspacePrompt")}</EmptyState>
      )}
    </>
  );
}

function SideBySideLayout() {
  const tab = useTab();
  const hasDraft = useHasDraft();
  const editorKey = useEditorKey();
  const problems = useWorkspace(hasProblems);
  const icons = {
    reference: <BookOpen size={17} />,
    "custom-functions": <Braces size={17} />,
    problems: problems ? <TriangleAlert size={17} className="icon-accent-warning" /> : <ListChecks size={17} />,
    preview: <Play size={17} />,
  };
  const tabs = tabsOfLayout.workspace.map((key) => ({ key, label: panels[key].label, icon: icons[key] }));
  return (
    <div id={workspacePanelId} className="events-side-by-side">
      <EditorActions />
      <div key={editorKey} className="panel events-pane events-editor-pane">
        {hasDraft ? panels.editor.content : <NoDraft />}
      </div>
      <Tabs<WorkspaceTab> label={t("editor.workspaceTitle")} tabs={tabs} value={tab} onChange={showTab} />
      {tabsOfLayout.workspace.map((key) => (
        <TabPanel key={key} tab={key} hidden={key !== tab} />
      ))}
    </div>
  );
}

export function WorkspacePanel() {
  return useLayout() === "classic" ? <ClassicLayout /> : <SideBySideLayout />;
}
