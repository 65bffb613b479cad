import { Info, Pencil, X } from "lucide-react";
import { Button } from "../../shell";
import type { ScriptDiagnostic } from "../api/records";
import { InlineCallout } from "../controls/InlineCallout";
import { t } from "../texts";
import { diagnosticTitle } from "./descriptions";

type DiagnosticsListProps = {
  diagnostics: ScriptDiagnostic[];
  emptyMessage?: string;
  onSelectDiagnostic?: (diagnostic: ScriptDiagnostic) => void;
};

function lookOf(severity: string) {
  if (severity === "error") return { color: "red", icon: X } as const;
  return { color: severity === "warning" ? "yellow" : "blue", icon: Info } as const;
}

export function DiagnosticsList({ diagnostics, emptyMessage, onSelectDiagnostic }: DiagnosticsListProps) {
  if (diagnostics.length === 0) return <p className="muted small">{emptyMessage ?? t("validation.empty")}</p>;
  return (
    <ul className="record-list">
      {diagnostics.map((diagnostic, index) => (
        // biome-ignore lint/suspicious/noArrayIndexKey: diagnostics have no identity, and are replaced as a whole
        <li key={index}>
          <InlineCallout {...lookOf(diagnostic.severity)} title={diagnosticTitle(diagnostic)}>
            <p>{diagnostic.message}</p>
            {onSelectDiagnostic && typeof diagnostic.line === "number" && (
              <Button variant="secondary" size="small" icon={Pencil} onClick={() => onSelectDiagnostic(diagnostic)}>
                {t("validation.goToDiagnostic")}
              </Button>
            )}
          </InlineCallout>
        </li>
      ))}
    </ul>
  );
}
