import { CheckCheck, CopyPlus, Play, Save, Trash2, Undo2 } from "lucide-react";
import { useState } from "react";
import { Button, Modal } from "../../shell";
import type { EventDefinition } from "../api/records";
import { isManaged } from "../badges";
import { tryScript } from "../preview/actions";
import { t } from "../texts";
import { useRunning } from "../workspace/status";
import { isDirty, selectedDefinition, useCanManage, useWorkspace } from "../workspace/store";
import { cloneToUser, deleteEvent, revertDraft, saveEvent } from "./storing";
import { validateDraft } from "./validating";

/** The dialog lives with the button, so that it closes when its definition goes away or may no longer be deleted. */
function DeleteAction({ definition }: { definition: EventDefinition }) {
  const [asking, setAsking] = useState(false);
  const saving = useRunning("saving");
  const close = () => setAsking(false);

  function confirm() {
    close();
    deleteEvent(definition.id);
  }

  return (
    <>
      <Button variant="danger" size="small" icon={Trash2} onClick={() => setAsking(true)}>
        {t("actions.delete")}
      </Button>
      {asking && (
        <Modal
          eyebrow={t("deleteModal.eyebrow")}
          title={t("deleteModal.title", { name: definition.name })}
          onEscape={saving ? undefined : close}
          actions={
            <>
              <Button variant="danger" icon={Trash2} disabled={saving} onClick={confirm}>
                {t(saving ? "actions.deleting" : "actions.deleteEvent")}
              </Button>
              <Button variant="secondary" disabled={saving} onClick={close}>
                {t("common:actions.cancel")}
              </Button>
            </>
          }
        >
          <p>{t("deleteModal.description")}</p>
        </Modal>
      )}
    </>
  );
}

export function EditorActions() {
  const canManage = useCanManage();
  const hasDraft = useWorkspace((state) => state.draft !== null);
  const stored = useWorkspace(selectedDefinition);
  const dirty = useWorkspace(isDirty);
  const saving = useRunning("saving");
  const validating = useRunning("validating");
  const previewing = useRunning("previewing");
  if (!hasDraft || !canManage) return null;

  return (
    <div className="button-row events-editor-actions">
      <Button variant="secondary" size="small" icon={CheckCheck} busy={validating} onClick={validateDraft}>
        {t("actions.validate")}
      </Button>
      <Button variant="secondary" size="small" icon={Play} busy={previewing} onClick={tryScript}>
        {t("actions.preview")}
      </Button>
      <Button variant="secondary" size="small" icon={Undo2} disabled={!dirty} onClick={revertDraft}>
        {t("actions.revert")}
      </Button>
      {stored && isManaged(stored) && !stored.retiredUnsupported && (
        <Button variant="secondary" size="small" icon={CopyPlus} disabled={saving} onClick={cloneToUser}>
          {t("actions.cloneToUser")}
        </Button>
      )}
      {stored?.canDelete && <DeleteAction key={stored.id} definition={stored} />}
      <Button size="small" icon={Save} busy={saving} onClick={saveEvent}>
        {t("actions.save")}
      </Button>
    </div>
  );
}
