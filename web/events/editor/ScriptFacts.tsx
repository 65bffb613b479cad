import { TriangleAlert } from "lucide-react";
import { Field } from "../../shell";
import type { EventDefinition } from "../api/records";
import { executionStatusLabel } from "../badges";
import { Badge } from "../controls/Badge";
import { InlineCallout } from "../controls/InlineCallout";
import { SectionHeading } from "../controls/SectionHeading";
import { formatEventTimestamp } from "../format";
import { t } from "../texts";
import { scriptVersionInUse, selectedDefinition, useWorkspace } from "../workspace/store";

function LastExecution({ definition }: { definition: EventDefinition }) {
  const { lastExecutionStatus, lastExecutionAt, lastExecutionError, lastSuccessfulAt, lastSuccessfulSummary } =
    definition;
  const attempt = lastExecutionAt
    ? t("tooltips.lastAttempt", { value: formatEventTimestamp(lastExecutionAt) })
    : t("tooltips.notRunYet");
  return (
    <section className="events-section">
      <SectionHeading title={t("editor.lastExecution")} description={attempt}>
        <Badge {...executionStatusLabel(lastExecutionStatus)} />
      </SectionHeading>
      {lastExecutionError && (
        <InlineCallout color="yellow" icon={TriangleAlert} title={t("alerts.lastRuntimeIssue")}>
          {lastExecutionError}
        </InlineCallout>
      )}
      {lastSuccessfulAt && (
        <p className="muted small">
          {t("tooltips.lastSuccess")} {formatEventTimestamp(lastSuccessfulAt)}
          {lastSuccessfulSummary && ` • ${lastSuccessfulSummary}`}
        </p>
      )}
    </section>
  );
}

/** The script's version and how its last run went. */
export function ScriptFacts() {
  const version = useWorkspace(scriptVersionInUse);
  const stored = useWorkspace(selectedDefinition);
  return (
    <>
      <Field label={t("editor.scriptVersion")} className="events-script-version">
        {(control) => <input {...control} value={version} disabled />}
      </Field>
      {stored && <LastExecution definition={stored} />}
    </>
  );
}
