import type { ReusableFunction, ScriptValidationResult } from "../api/records";
import { type BadgeContent, hasDiagnosticSeverity, validationBadge } from "../badges";
import { t } from "../texts";

const disabledBadge: BadgeContent = { label: t("badges.disabled"), color: "gray" };

export function functionStatusBadge({ enabled, validation, status }: ReusableFunction): BadgeContent {
  const has = (severity: string) => hasDiagnosticSeverity(validation?.diagnostics, severity);
  if (!enabled) return disabledBadge;
  if (has("error")) return { label: t("badges.validationIssue"), color: "red" };
  if (has("warning")) return { label: t("badges.validWithWarnings"), color: "yellow" };
  if (status === "context-dependent") return { label: t("reference.reusable.contextDependent"), color: "blue" };
  return { label: t("badges.valid"), color: "green" };
}

export function functionDraftBadge(enabled: boolean, validation: ScriptValidationResult | null): BadgeContent {
  if (!enabled) return disabledBadge;
  const badge = validationBadge(validation);
  // Here gray says "disabled".
  return badge.color === "gray" ? { ...badge, color: "blue" } : badge;
}

export const usageCounts = (stored: ReusableFunction) => ({
  events: stored.whereUsedEventCount,
  functions: stored.whereUsedFunctionCount,
});
