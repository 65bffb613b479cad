import { RefreshCw, Save } from "lucide-react";
import { refreshServerDetails } from "../../runtime";
import { Button, Panel, useBusy, usePermission } from "../../shell";
import { saveInstallSettings } from "./actions";
import { RootField } from "./RootField";

export function SaveStep() {
  const canEditConfig = usePermission("config.edit");
  const canViewServer = usePermission("server.view");
  const saving = useBusy("save-managed-server");
  const refreshing = useBusy("server-snapshot");

  return (
    <Panel
      title="Step 1: Save settings"
      subtitle="Save the install folders and mode before running install, adoption, or runtime actions."
    >
      <div className="settings-grid">
        <RootField root="installRoot" />
        <RootField root="steamCmdRoot" />
      </div>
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
    </Panel>
  );
}
