import { Download, RefreshCw, Search } from "lucide-react";
import { useServerSnapshot } from "../../runtime";
import { AppNotice, Button, Panel, useBusy, usePermission } from "../../shell";
import { checkExistingServer, refreshInstallStatus, runInstallJob } from "./actions";
import { installModeLabel, modeDiffers } from "./draft";
import { ue4ssStatusText } from "./labels";
import { installReason, steamCmdReason, ue4ssReason } from "./reasons";
import { useInstallStore, useSetupDraft } from "./store";

function CheckButton() {
  const canEditConfig = usePermission("config.edit");
  const checking = useBusy("validate-existing");
  return (
    <Button icon={Search} accent="info" disabled={!canEditConfig || checking} onClick={checkExistingServer}>
      {checking ? "Checking server..." : "Check existing server"}
    </Button>
  );
}

function RefreshButton() {
  const canViewServer = usePermission("server.view");
  const refreshing = useBusy("install-status");
  return (
    <Button
      variant="secondary"
      size="small"
      icon={RefreshCw}
      accent="info"
      disabled={!canViewServer || refreshing}
      onClick={refreshInstallStatus}
    >
      Refresh install progress
    </Button>
  );
}

/** One reason often holds for several jobs, so each note says which job it is about. */
function Note({ subject, text }: { subject: string; text: string | null }) {
  return (
    text && (
      <li>
        <strong>{subject}:</strong> {text}
      </li>
    )
  );
}

export function JobsStep() {
  const draft = useSetupDraft();
  const snapshot = useServerSnapshot();
  const hasCurrentJob = useInstallStore((state) => Boolean(state.installStatus?.currentJob));
  const canRunInstall = usePermission("install.run");
  const canRunUpdate = usePermission("install.update");
  const sending = {
    install: useBusy("install-install"),
    steamCmd: useBusy("install-steamcmd"),
    ue4ss: useBusy("install-ue4ss"),
    update: useBusy("install-update"),
  };

  const conditions = { draft, snapshot, hasCurrentJob, canRunInstall, canRunUpdate };
  const install = installReason({ ...conditions, sending: sending.install });
  const steamCmd = steamCmdReason({ ...conditions, sending: sending.steamCmd });
  const ue4ss = ue4ssReason({ ...conditions, sending: sending.ue4ss });
  const installLabel = install === null ? "Install server files" : "Save settings to enable install";
  const steamCmdLabel = steamCmd === null ? "Install/update SteamCMD" : "Save settings to enable SteamCMD";
  const adopting = draft.installMode === "attach_existing";

  return (
    <Panel
      title="Step 2: Install or adopt"
      actions={<RefreshButton />}
      subtitle={
        adopting
          ? "Check the existing Palworld server before bringing it under management, or bootstrap SteamCMD separately."
          : "Start the server install after saving the folders above, or bootstrap SteamCMD separately."
      }
    >
      {snapshot && modeDiffers(draft, snapshot) && (
        <AppNotice
          tone="important"
          variant="header"
          message={`Save settings before running actions. The saved install mode is still ${installModeLabel(snapshot.server.installMode)}.`}
        />
      )}
      <div className="install-jobs">
        {adopting ? (
          <CheckButton />
        ) : (
          <Button icon={Download} accent="success" disabled={install !== null} onClick={() => runInstallJob("install")}>
            {sending.install ? "Starting install..." : installLabel}
          </Button>
        )}
        <Button
          variant="secondary"
          icon={Download}
          accent="info"
          disabled={steamCmd !== null}
          onClick={() => runInstallJob("steamcmd")}
        >
          {sending.steamCmd ? "Starting SteamCMD..." : steamCmdLabel}
        </Button>
        <Button
          variant="secondary"
          icon={Download}
          accent="info"
          disabled={ue4ss !== null}
          onClick={() => runInstallJob("ue4ss")}
        >
          {sending.ue4ss ? "Starting UE4SS..." : "Install/update UE4SS"}
        </Button>
        <Button
          variant="secondary"
          icon={RefreshCw}
          accent="warning"
          disabled={!canRunUpdate || hasCurrentJob || sending.update}
          onClick={() => runInstallJob("update")}
        >
          Update server files
        </Button>
      </div>
      <ul className="install-notes">
        {draft.installMode === "install_new" && <Note subject="Install" text={install} />}
        <Note subject="SteamCMD" text={steamCmd} />
        {snapshot && <Note subject="UE4SS status" text={ue4ssStatusText(snapshot.ue4ss)} />}
        <Note subject="UE4SS" text={ue4ss} />
      </ul>
    </Panel>
  );
}
