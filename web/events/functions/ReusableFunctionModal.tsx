import { CheckCheck, Save, Trash2, TriangleAlert } from "lucide-react";
import { Button, Modal } from "../../shell";
import type { ReusableFunction, ScriptValidationResult } from "../api/records";
import { validationBadge } from "../badges";
import { Badge } from "../controls/Badge";
import { InlineCallout } from "../controls/InlineCallout";
import { DiagnosticsList } from "../preview/DiagnosticsList";
import { t } from "../texts";
import { StatusLine } from "../workspace/StatusLine";
import { clearStatus, useRunning } from "../workspace/status";
import { useCanManage, useWorkspace } from "../workspace/store";
import { cancelFunctionDialog, deleteFunction, saveFunction, validateFunction } from "./actions";
import { functionDraftBadge, usageCounts } from "./badges";
import { FunctionFields } from "./FunctionFields";
import { type FunctionDraft, useFunctions } from "./store";
import "./functions.css";

const askToDelete = (confirmingDelete: boolean) => useFunctions.setState({ confirmingDelete });

function noDiagnosticsText(validation: ScriptValidationResult | null) {
  if (!validation) return t("validation.reusableNotRunYet");
  return t(validation.ok ? "validation.noIssues" : "validation.empty");
}

function Validation({ validation, stored }: { validation: ScriptValidationResult | null; stored?: ReusableFunction }) {
  const usage = stored && usageCounts(stored);
  return (
    <div className="events-section">
      <div className="button-row">
        <h3>{t("editor.validation")}</h3>
        <Badge {...validationBadge(validation)} />
      </div>
      <DiagnosticsList diagnostics={validation?.diagnostics ?? []} emptyMessage={noDiagnosticsText(validation)} />
      {usage && usage.events + usage.functions > 0 && (
        <p className="muted small">{t("reference.reusable.whereUsedDetails", usage)}</p>
      )}
    </div>
  );
}

/** The question stands at the end of a dialog that may scroll. It holds the focus while it shows, and so is read out. */
function takeFocus(element: HTMLElement | null) {
  const asker = document.activeElement;
  element?.focus();
  element?.scrollIntoView();
  return () => {
    if (asker instanceof HTMLElement) asker.focus();
  };
}

function DeleteQuestion({ stored }: { stored: ReusableFunction }) {
  const saving = useRunning("savingFunction");
  return (
    <div ref={takeFocus} tabIndex={-1} className="function-delete-question">
      <InlineCallout
        color="red"
        icon={TriangleAlert}
        title={t("reference.reusable.deleteTitle", { name: stored.name })}
      >
        <p>{t("reference.reusable.deleteDescription")}</p>
        <div className="button-row">
          <Button variant="danger" size="small" busy={saving} onClick={() => deleteFunction(stored.id)}>
            {t("actions.delete")}
          </Button>
          <Button variant="secondary" size="small" disabled={saving} onClick={() => askToDelete(false)}>
            {t("common:actions.cancel")}
          </Button>
        </div>
      </InlineCallout>
    </div>
  );
}

function Actions({ draft }: { draft: FunctionDraft }) {
  const canManage = useCanManage();
  const saving = useRunning("savingFunction");
  const validating = useRunning("validatingFunction");
  return (
    <>
      {canManage && draft.id !== null && (
        <Button
          variant="danger"
          className="function-delete"
          icon={Trash2}
          disabled={saving || validating}
          onClick={() => askToDelete(true)}
        >
          {t("actions.delete")}
        </Button>
      )}
      <Button variant="secondary" disabled={saving} onClick={cancelFunctionDialog}>
        {t("common:actions.cancel")}
      </Button>
      <Button variant="secondary" icon={CheckCheck} busy={validating} onClick={() => validateFunction(draft)}>
        {t("actions.validate")}
      </Button>
      {canManage && (
        <Button icon={Save} busy={saving} onClick={() => saveFunction(draft)}>
          {t("actions.saveReusableFunction")}
        </Button>
      )}
    </>
  );
}

/** Only its own buttons close it: Escape also closes the editor's completion list, and must not cost a script. */
export function ReusableFunctionModal() {
  const { draft, validation, confirmingDelete, selectedId } = useFunctions();
  const stored = useWorkspace(({ reference }) => reference?.reusableFunctions.find(({ id }) => id === selectedId));
  const canManage = useCanManage();
  if (!draft) return null;

  const name = draft.name || t("reference.reusable.editTitleFallbackName");
  const title = t(draft.id === null ? "reference.reusable.createTitle" : "reference.reusable.editTitle", { name });
  return (
    <Modal
      className="function-modal"
      label={title}
      eyebrow={t("reference.reusable.modalEyebrow")}
      title={
        <>
          {title}
          <Badge {...functionDraftBadge(draft.enabled, validation)} />
        </>
      }
      subtitle={t("reference.reusable.modalDescription")}
      actions={<Actions draft={draft} />}
    >
      <StatusLine onDismiss={clearStatus} />
      <FunctionFields draft={draft} />
      <Validation validation={validation} stored={stored} />
      {confirmingDelete && canManage && stored && <DeleteQuestion stored={stored} />}
    </Modal>
  );
}
