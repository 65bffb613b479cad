import { Trash2, X } from "lucide-react";
import { Button, Modal, useBusy } from "../shell";
import { deleteTask } from "./actions";
import { setPendingDelete, useSchedulesPage } from "./store";

const cancel = () => setPendingDelete(null);

export function DeleteTaskDialog() {
  const task = useSchedulesPage((state) => state.pendingDelete);
  const deleting = useBusy("schedule-delete");
  if (!task) return null;

  return (
    <Modal
      className="schedule-delete-dialog"
      title="Delete Task?"
      onEscape={cancel}
      actions={
        <>
          <Button variant="secondary" icon={X} accent="muted" onClick={cancel}>
            Cancel
          </Button>
          <Button variant="danger" icon={Trash2} accent="danger" busy={deleting} onClick={() => deleteTask(task)}>
            {deleting ? "Deleting..." : "Delete"}
          </Button>
        </>
      }
    >
      <p>
        Are you sure you want to delete "<bdi>{task.name}</bdi>"? This action cannot be undone.
      </p>
    </Modal>
  );
}
