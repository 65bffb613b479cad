import { Play, Save, Trash2, X } from "lucide-react";
import { type RefObject, useEffect, useId, useRef } from "react";
import { type CompletionCatalog, ScriptEditor } from "../events";
import { Button, Checkbox, Form, Panel, Pill, TextField, Tooltip, useBusy, usePermission } from "../shell";
import { runTaskNow, saveTask } from "./actions";
import { saveHint } from "./draft";
import { FailureNotice } from "./FailureNotice";
import { RecurrenceDetail, RecurrenceFields } from "./RecurrenceFields";
import { closeEditor, editDraft, isDraftUnsaved, setPendingDelete, useSchedulesPage, useSelectedTask } from "./store";
import "./editor.css";

function ManageButtons({ formId, hint }: { formId: string; hint: string | null }) {
  const task = useSelectedTask();
  const saving = useBusy("schedule-save");
  const running = useBusy("schedule-run");
  const deleting = useBusy("schedule-delete");

  const save = (
    <Button type="submit" form={formId} size="small" icon={Save} accent="success" busy={saving} disabled={!!hint}>
      {saving ? "Saving..." : "Save Task"}
    </Button>
  );
  return (
    <>
      {hint ? <Tooltip label={hint}>{save}</Tooltip> : save}
      {task && (
        <>
          <Button
            variant="secondary"
            size="small"
            icon={Play}
            accent="info"
            busy={running}
            onClick={() => runTaskNow(task)}
          >
            {running ? "Running..." : "Run Now"}
          </Button>
          <Button
            variant="danger"
            size="small"
            icon={Trash2}
            accent="danger"
            busy={deleting}
            onClick={() => setPendingDelete(task)}
          >
            {deleting ? "Deleting..." : "Delete"}
          </Button>
        </>
      )}
    </>
  );
}

interface TaskEditorProps {
  completionData: CompletionCatalog;
  /** Gets the focus back where the row that opened the editor has gone. */
  fallbackFocus: RefObject<HTMLElement | null>;
}

/** A closing editor takes the focus with it. This hands it back to the button that opened the editor. */
function useFocusReturn(fallback: TaskEditorProps["fallbackFocus"]) {
  const opener = useRef(document.activeElement);
  useEffect(() => {
    function giveBack() {
      const target = opener.current?.isConnected ? opener.current : fallback.current;
      if (target instanceof HTMLElement) target.focus();
    }
    return () => {
      // Read as the editor goes. The focus that went with its controls is on the body by then, and the page's nearest
      // control takes it before this gives it back to the opener; where the user had put it outside the editor, it stays.
      const holder = document.activeElement;
      // Not at once: the delete dialog closes in the same render, and keeps the page inert until it has.
      queueMicrotask(() => {
        if (holder === document.body || !holder?.isConnected || document.activeElement === document.body) giveBack();
      });
    };
  }, [fallback]);
}

/** Mounted anew for each draft. */
export function TaskEditor({ completionData, fallbackFocus }: TaskEditorProps) {
  useFocusReturn(fallbackFocus);
  const formId = useId();
  const mayManage = usePermission("scheduler.manage");
  const draft = useSchedulesPage((state) => state.draft);
  const editorError = useSchedulesPage((state) => state.editorError);
  const unsaved = useSchedulesPage(isDraftUnsaved);
  if (!draft) return null;
  const hint = saveHint(draft);

  return (
    <Panel
      className="schedule-editor"
      title={draft.id ? "Edit Task" : "New Task"}
      actions={
        <>
          {unsaved && <Pill tone="warning">Unsaved changes</Pill>}
          <Checkbox
            role="switch"
            label="Enabled"
            checked={draft.enabled}
            onChange={(enabled) => editDraft({ enabled })}
          />
          {mayManage && <ManageButtons formId={formId} hint={hint} />}
          <Button variant="secondary" size="small" icon={X} accent="muted" onClick={closeEditor}>
            Close
          </Button>
        </>
      }
    >
      {editorError && <FailureNotice text={editorError} />}
      <Form id={formId} className="schedule-form" onSubmit={saveTask}>
        <div className="schedule-field-row">
          <TextField
            label="Task Name"
            placeholder="My scheduled task"
            autoFocus={!draft.id}
            value={draft.name}
            onChange={(name) => editDraft({ name })}
          />
          <TextField
            label="Description"
            placeholder="Optional description"
            value={draft.description}
            onChange={(description) => editDraft({ description })}
          />
        </div>
        <RecurrenceFields draft={draft} />
        <div className="field schedule-script">
          <span className="schedule-caption">Script</span>
          <ScriptEditor
            value={draft.script}
            placeholderText="Enter KV script..."
            completionData={completionData}
            onChange={(script) => editDraft({ script })}
          />
        </div>
        <RecurrenceDetail draft={draft} />
        {mayManage && (
          <p className="field-hint schedule-hint" aria-live="polite">
            {hint}
          </p>
        )}
      </Form>
    </Panel>
  );
}
