import { RefreshCw, Save } from "lucide-react";
import { refreshServerDetails } from "../../runtime";
import { Button, useBusy, usePermission } from "../../shell";
import { saveInstallSettings } from "./actions";
import { Step } from "./Step";

export function SaveStep() {
  const canEditConfig = usePermission("config.edit");
  const canViewServer = usePermission("server.view");
  const saving = useBusy("save-managed-server");
  const refreshing = useBusy("server-snapshot");

  return (
    <Step
      title="Step 1: Save settings"
      text="Save the install folders and mode before running install, adoption, or runtime actions."
    >
      <div className="button-row">
        <Button icon={Save} accent="success" disabled={!canEditConfig || saving} onClick={saveInstallSettings}>
          {saving ? "Saving..." : "Save settings"}
        </Button>
        <Button
          variant="secondary"
          icon={RefreshCw}
          accent="info"
          disabled={!canViewServer || refreshing}
          onClick={refreshServerDetails}
        >
          Refresh server details
        </Button>
      </div>
    </Step>
  );
}
