import { Download, Folder } from "lucide-react";
import { Button, Page, usePermission } from "../../shell";
import { changeInstallMode } from "./actions";
import { installModeLabel } from "./draft";
import { ExistingServerCheck } from "./ExistingServerCheck";
import { JobProgress } from "./JobProgress";
import { JobsStep } from "./JobsStep";
import { RunStep } from "./RunStep";
import { SaveStep } from "./SaveStep";
import { ServerPaths } from "./ServerPaths";
import { useInstallStore } from "./store";
import "./install.css";

const modes = [
  { mode: "install_new", icon: Download, accent: "info" },
  { mode: "attach_existing", icon: Folder, accent: "folder" },
] as const;

function ModeButtons() {
  const installMode = useInstallStore((state) => state.draft.installMode);
  const canEditConfig = usePermission("config.edit");
  return modes.map(({ mode, icon, accent }) => (
    <Button
      key={mode}
      variant={mode === installMode ? "primary" : "secondary"}
      icon={icon}
      accent={accent}
      aria-pressed={mode === installMode}
      disabled={!canEditConfig}
      onClick={() => changeInstallMode(mode)}
    >
      {installModeLabel(mode)}
    </Button>
  ));
}

export function InstallWorkflow() {
  return (
    <Page
      eyebrow="Install"
      title="Server install"
      subtitle="These buttons choose the managed install mode. Use the action buttons in Step 2 to install, update, or validate the server."
      actions={<ModeButtons />}
    >
      <div className="install-workflow">
        <div className="stack">
          <SaveStep />
          <JobsStep />
          <RunStep />
        </div>
        <div className="install-facts grid">
          <ServerPaths />
          <JobProgress />
          <ExistingServerCheck />
        </div>
      </div>
    </Page>
  );
}
