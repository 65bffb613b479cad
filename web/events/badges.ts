import { type EventDefinition, managedSource, type ScriptDiagnostic, type ScriptValidationResult } from "./api/records";
import { formatEventTimestamp } from "./format";
import { type TextKey, t } from "./texts";

export type BadgeColor = "gray" | "blue" | "green" | "yellow" | "orange" | "red" | "violet" | "teal";

export type BadgeContent = { label: string; color: BadgeColor; tooltip?: string };

const badge = (color: BadgeColor, label: TextKey, tooltip?: string): BadgeContent => ({
  label: t(label),
  color,
  tooltip,
});

export const isManaged = (item: { source?: string }) => item.source === managedSource;

export const sourceLabel = (source: string) => (source === managedSource ? "TARN" : source);

export const sourceBadge = (definition: EventDefinition): BadgeContent => ({
  label: sourceLabel(definition.source),
  color: isManaged(definition) ? "violet" : "teal",
  tooltip: t(isManaged(definition) ? "tooltips.managedFennDefinition" : "tooltips.userManagedDefinition"),
});

export const retiredBadge = () => badge("orange", "badges.retired", t("tooltips.retiredManagedFennEvent"));

export const unknownTypeBadge = () => badge("red", "badges.unknownType", t("tooltips.unknownEventType"));

export function eventStatusTooltip({ retiredUnsupported, runnable, enabled }: EventDefinition): string {
  if (retiredUnsupported) return t("tooltips.retiredManagedFennHistory");
  if (runnable) return t("tooltips.runnable");
  return t(enabled ? "tooltips.disabledByValidation" : "tooltips.disabled");
}

export function statusBadge({ runnable, enabled }: Pick<EventDefinition, "runnable" | "enabled">): BadgeContent {
  if (runnable) return badge("green", "badges.runnable");
  return enabled ? badge("yellow", "badges.disabledByValidation") : badge("gray", "badges.disabled");
}

/** The one badge of a row that has room for no more. */
export function eventStatusPill(definition: EventDefinition): BadgeContent {
  if (!definition.eventTypeExists) return unknownTypeBadge();
  if (definition.retiredUnsupported) return retiredBadge();
  if (!definition.enabled) return badge("gray", "badges.disabled", eventStatusTooltip(definition));
  if (!definition.runnable) return badge("yellow", "badges.validationIssue", eventStatusTooltip(definition));
  const tooltip = definition.lastExecutionAt
    ? t("tooltips.runnableLastAttempt", { value: formatEventTimestamp(definition.lastExecutionAt) })
    : t("tooltips.runnableNotRunYet");
  return badge("green", "badges.runnable", tooltip);
}

export function recentRunIndicator(definition: EventDefinition): BadgeContent | undefined {
  if (!definition.runnable || !definition.lastExecutionAt) return undefined;
  const time = { value: formatEventTimestamp(definition.lastExecutionAt) };
  switch (definition.lastExecutionStatus) {
    case "runtime_error":
      return badge("yellow", "tooltips.recentFailure", t("tooltips.runtimeErrorOn", time));
    case "invalid_script":
      return badge("red", "tooltips.recentFailure", t("tooltips.invalidScriptOn", time));
    case "waiting":
      return badge("blue", "executionStatus.waiting", t("tooltips.waitingOn", time));
    default:
      return undefined;
  }
}

export function eventInlineSummary(definition: EventDefinition): string {
  if (!definition.eventTypeExists) return t("tooltips.inlineUnknownType");
  if (definition.retiredUnsupported) return t("tooltips.inlineRetired");
  if (definition.enabled && !definition.runnable) return t("tooltips.inlineValidationIssue");
  switch (definition.lastExecutionStatus) {
    case "runtime_error":
      return definition.lastExecutionError?.trim() || t("tooltips.inlineRuntimeError");
    case "invalid_script":
      return t("tooltips.inlineInvalidScript");
    case "waiting":
      return definition.lastExecutionError?.trim() || t("tooltips.inlineWaiting");
    default:
      return definition.description.trim() || t("list.noDescription");
  }
}

export function executionStatusLabel(status: EventDefinition["lastExecutionStatus"]): BadgeContent {
  switch (status) {
    case "success":
      return badge("green", "executionStatus.success");
    case "waiting":
      return badge("blue", "executionStatus.waiting");
    case "runtime_error":
      return badge("yellow", "executionStatus.runtimeError");
    case "invalid_script":
      return badge("red", "executionStatus.invalidScript");
    default:
      return badge("gray", "executionStatus.neverRun");
  }
}

export const hasDiagnosticSeverity = (diagnostics: ScriptDiagnostic[] | undefined, severity: string) =>
  diagnostics?.some((diagnostic) => diagnostic.severity === severity) ?? false;

export function validationBadge(validation: ScriptValidationResult | null, stale = false): BadgeContent {
  if (stale) return badge("orange", "badges.stale");
  if (hasDiagnosticSeverity(validation?.diagnostics, "error")) return badge("red", "badges.needsAttention");
  if (hasDiagnosticSeverity(validation?.diagnostics, "warning")) return badge("yellow", "badges.validWithWarnings");
  return validation?.ok ? badge("green", "badges.valid") : badge("gray", "badges.needsReview");
}
