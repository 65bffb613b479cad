import { WandSparkles } from "lucide-react";
import { Button } from "../../shell";
import type { ScriptDiagnostic } from "../api/records";
import { validationBadge } from "../badges";
import { Badge } from "../controls/Badge";
import { SectionHeading } from "../controls/SectionHeading";
import { ScriptFacts } from "../editor/ScriptFacts";
import { applyFixes, suggestedScript } from "../editor/validating";
import { t } from "../texts";
import { scriptEditor } from "../workspace/editing";
import { useRunning } from "../workspace/status";
import { currentValidation, isOutOfDate, useContentEditable, useWorkspace } from "../workspace/store";
import { DiagnosticsList } from "./DiagnosticsList";
import "./preview.css";

const goTo = ({ line, column }: ScriptDiagnostic) => scriptEditor.current?.focusPosition(line ?? 1, column ?? 1);

function Validation(heading: { title: string; description?: string }) {
  const validation = useWorkspace(currentValidation);
  const stale = useWorkspace((state) => isOutOfDate(state.validation, state.draft));
  const fixable = useWorkspace((state) => suggestedScript(state) !== undefined);
  const editable = useContentEditable();
  const validating = useRunning("validating");
  const nothingFound = validation?.ok ? "validation.noIssues" : "validation.empty";

  return (
    <>
      <SectionHeading {...heading}>
        <Badge {...validationBadge(validation, stale)} />
      </SectionHeading>
      {fixable && editable && (
        <Button
          variant="secondary"
          size="small"
          className="events-apply-fixes"
          accent="success"
          icon={WandSparkles}
          disabled={validating}
          onClick={applyFixes}
        >
          {t("actions.applyFixes")}
        </Button>
      )}
      <DiagnosticsList
        diagnostics={validation?.diagnostics ?? []}
        emptyMessage={t(validation ? nothingFound : "validation.notRunYet")}
        onSelectDiagnostic={goTo}
      />
    </>
  );
}

/** Under the editor, in the classic layout. */
export function ValidationSection() {
  return (
    <section className="events-section">
      <Validation title={t("editor.validation")} />
    </section>
  );
}

/** Beside the editor, in the workspace layout. */
export function ProblemsPanel() {
  const hasDraft = useWorkspace((state) => state.draft !== null);
  return (
    <>
      <Validation title={t("tabs.problems")} description={t("workspace.problemsDescription")} />
      {hasDraft && (
        <div className="events-section">
          <ScriptFacts />
        </div>
      )}
    </>
  );
}
