import type { GlobalChange, ScriptDiagnostic, ScriptPreviewResult, ScriptRuntimeError } from "../api/records";
import { hasDiagnosticSeverity } from "../badges";
import { countText, formatLocalNumber } from "../format";
import { type TextKey, t } from "../texts";

export const orEmpty = (value: string) => value || t("tooltips.emptyValue");

export function diagnosticTitle({ line, column, code }: ScriptDiagnostic): string {
  const numbers = { line: formatLocalNumber(line ?? 0), column: formatLocalNumber(column ?? 0) };
  const place = line ? t(column ? "validation.lineColumn" : "validation.line", numbers) : t("validation.diagnostic");
  return code ? `${place} (${code})` : place;
}

/** For the status line. */
export function previewOutcome({ runtimeError, validation }: ScriptPreviewResult): string {
  if (runtimeError) return t("messages.previewRuntimeError");
  if (!validation?.ok) return t("messages.previewValidationIssues");
  const warned = hasDiagnosticSeverity(validation.diagnostics, "warning");
  return t(warned ? "messages.previewValidationWarnings" : "messages.previewCompleted");
}

export function previewSummary({ runtimeError, outputs, branches, globalChanges }: ScriptPreviewResult): string {
  if (runtimeError) return t("preview.runtimeErrorSummary");
  if (outputs.length + branches.length + globalChanges.length === 0) return t("preview.summaryNone");
  return t("preview.summaryCounts", {
    outputs: countText("preview.outputCount", outputs.length),
    branches: countText("preview.branchDecisionCount", branches.length),
    changes: countText("preview.sharedStateChangeCount", globalChanges.length),
  });
}

export function runtimeErrorLines(error: ScriptRuntimeError): string[] {
  const { message, command, phase, capturedLines, capturedBytes, capturedExcerpt } = error;
  const wait = (key: TextKey, value: number) => value > 0 && t(key, { value: formatLocalNumber(value) });
  const place = { line: formatLocalNumber(error.line), column: formatLocalNumber(error.column) };
  const captured = { lines: formatLocalNumber(capturedLines ?? 0), bytes: formatLocalNumber(capturedBytes ?? 0) };
  return [
    t("preview.lineColumnMessage", { ...place, message }),
    command && t("preview.command", { command }),
    phase && t("preview.phase", { phase }),
    wait("preview.queueWait", error.queueWaitMillis ?? 0),
    wait("preview.responseWait", error.responseWaitMillis ?? 0),
    (capturedLines || capturedBytes) && t("preview.capturedEvidence", captured),
    capturedExcerpt && t("preview.excerpt", { excerpt: capturedExcerpt }),
  ].flatMap((line) => line || []);
}

export const globalChangeText = ({ action, name, displayValue }: GlobalChange) =>
  action === "unset"
    ? t("preview.unsetGlobal", { name })
    : t("preview.setGlobal", { name, value: orEmpty(displayValue) });
