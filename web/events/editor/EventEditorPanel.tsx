import { FileCode2 } from "lucide-react";
import { EmptyState } from "../../shell";
import { SectionHeading } from "../controls/SectionHeading";
import { TryScriptSection } from "../preview/PreviewPanel";
import { ValidationSection } from "../preview/ProblemsPanel";
import { t } from "../texts";
import { useWorkspace } from "../workspace/store";
import { useLayout } from "../workspace/tabs";
import { EditorHeader } from "./EditorHeader";
import { EventDetails } from "./EventDetails";
import { ScriptFacts } from "./ScriptFacts";
import { ScriptField } from "./ScriptField";
import "./editor.css";

/** Each piece subscribes to what it shows, so that a key press in the script renders the script's field alone. */
export function EventEditorPanel() {
  const hasDraft = useWorkspace((state) => state.draft !== null);
  const detailsCollapsed = useWorkspace((state) => state.detailsCollapsed);
  const layout = useLayout();

  if (!hasDraft) {
    return (
      <>
        <SectionHeading title={t("editor.title")} />
        <EmptyState icon={FileCode2}>{t("editor.empty")}</EmptyState>
      </>
    );
  }
  return (
    <>
      <EditorHeader />
      {!detailsCollapsed && <EventDetails />}
      <ScriptField />
      {layout === "classic" && (
        <>
          <ScriptFacts />
          <ValidationSection />
          <TryScriptSection />
        </>
      )}
    </>
  );
}
