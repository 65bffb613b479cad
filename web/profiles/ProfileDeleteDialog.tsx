import { Trash2, X } from "lucide-react";
import { Button, Card, Modal, useBusy } from "../shell";
import { deleteProfile } from "./actions";
import { closeProfileDeleteDialog, useProfilesStore } from "./store";

export function ProfileDeleteDialog() {
  const profile = useProfilesStore((state) => state.profileToDelete);
  const busy = useBusy("delete-profile");
  if (!profile) return null;

  return (
    <Modal
      className="profile-delete-dialog"
      eyebrow="Server profiles"
      title={`Delete ${profile.label}?`}
      subtitle="This removes the saved profile, its pinned trust information, and any saved operator session tied to it on this client."
      actions={
        <>
          <Button
            variant="danger"
            icon={Trash2}
            accent="danger"
            disabled={busy}
            onClick={() => deleteProfile(profile.id)}
          >
            Confirm delete profile
          </Button>
          <Button variant="secondary" icon={X} accent="muted" disabled={busy} onClick={closeProfileDeleteDialog}>
            Cancel
          </Button>
        </>
      }
    >
      <Card tone="warning" role="alert" title="Confirm profile removal">
        <p>
          Delete <strong>{profile.label}</strong> only if you no longer want this client to keep its server details and
          saved sign-in state.
        </p>
      </Card>
      <Card>
        <span className="muted small">Server base URL</span>
        <strong>{profile.baseUrl}</strong>
        <span className="muted small">
          {profile.pinnedServerIdentity ? "Pinned trust saved" : "No pinned trust saved"}
        </span>
      </Card>
    </Modal>
  );
}
