import { NumberStepper, Page, Panel } from "../../shell";
import { managedServerSettingHelpText } from "../catalogue/catalogue";
import { SettingField, ToggleCard } from "./SettingControls";
import { SettingsButtons, SettingsDocument } from "./SettingsDocument";
import { managedServerSettingLabels, updateManagedServerSetting, useSettingsStore } from "./store";
import "./settings.css";

const waitLabel = managedServerSettingLabels.gracefulShutdownWaitSeconds;

function ManagedRuntime() {
  const { keepAlive, gracefulShutdownWaitSeconds } = useSettingsStore((state) => state.managedServerSettingsValues);
  return (
    <Panel title="Managed runtime">
      <div className="settings-grid settings-runtime">
        <ToggleCard
          label={managedServerSettingLabels.keepAlive}
          help={managedServerSettingHelpText("keepAlive")}
          checked={keepAlive}
          onChange={(checked) => updateManagedServerSetting("keepAlive", checked)}
        />
        <SettingField
          label={waitLabel}
          unit="seconds"
          help={managedServerSettingHelpText("gracefulShutdownWaitSeconds")}
        >
          {(id) => (
            <NumberStepper
              id={id}
              label={waitLabel}
              step="1"
              value={gracefulShutdownWaitSeconds}
              onChange={(seconds) => updateManagedServerSetting("gracefulShutdownWaitSeconds", seconds)}
            />
          )}
        </SettingField>
      </div>
    </Panel>
  );
}

export function ManagedServerSettingsPage() {
  return (
    <Page
      className="settings-page"
      title="TARN Server Settings"
      subtitle="Edit server-owned runtime supervision behavior that applies consistently for every connected client."
      actions={<SettingsButtons saveLabel="Save TARN server settings" />}
    >
      <SettingsDocument>
        <ManagedRuntime />
      </SettingsDocument>
    </Page>
  );
}
