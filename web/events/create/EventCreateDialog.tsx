import { ArrowLeft } from "lucide-react";
import { useMemo } from "react";
import { Button, Modal } from "../../shell";
import { starterTemplates } from "../templates/entries";
import { t } from "../texts";
import { useWorkspace } from "../workspace/store";
import { Chooser } from "./Chooser";
import { RecipePicker } from "./RecipePicker";
import { closeCreateDialog, showCreateMode, useCreateDialog } from "./store";
import { TemplatePicker } from "./TemplatePicker";
import "./create.css";

const textsOfMode = { chooser: "chooser", template: "templatePicker", recipe: "recipePicker" } as const;

export function EventCreateDialog() {
  const chosenMode = useCreateDialog((state) => state.mode);
  const eventTypes = useWorkspace((state) => state.eventTypes);
  const templates = useMemo(() => starterTemplates(eventTypes), [eventTypes]);
  const mode = chosenMode === "template" && templates.length === 0 ? "chooser" : chosenMode;
  if (!mode) return null;

  return (
    // Each step is a dialog of its own, which takes the focus from the button that led to it.
    <Modal
      key={mode}
      className={`event-create event-create-${mode}`}
      title={t(`create.${textsOfMode[mode]}.title`)}
      subtitle={t(`create.${textsOfMode[mode]}.description`)}
      onEscape={closeCreateDialog}
      actions={
        <>
          {mode !== "chooser" && (
            <Button
              variant="secondary"
              className="event-create-back"
              icon={ArrowLeft}
              onClick={() => showCreateMode("chooser")}
            >
              {t("common:actions.previous")}
            </Button>
          )}
          <Button variant="secondary" onClick={closeCreateDialog}>
            {t("common:actions.cancel")}
          </Button>
        </>
      }
    >
      {mode === "chooser" && <Chooser hasTemplates={templates.length > 0} />}
      {mode === "template" && <TemplatePicker templates={templates} />}
      {mode === "recipe" && <RecipePicker />}
    </Modal>
  );
}
