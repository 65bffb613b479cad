import { Play, Settings } from "lucide-react";
import { type ReactNode, useId } from "react";
import { accentClass, ButtonContent, Heading, Panel, Tabs } from "../../shell";
import { GameSettingsGroups } from "./GameSettingsGroups";
import { SettingsButtons, SettingsDocument } from "./SettingsDocument";
import { StartupButtons, StartupOptions } from "./StartupOptions";
import { useSettingsTabs } from "./store";
import "./settings.css";

const tabs = (
  [
    { key: "server-settings", label: "Server settings", Icon: Settings, accent: "info" },
    { key: "startup-options", label: "Startup options", Icon: Play, accent: "success" },
  ] as const
).map(({ key, label, Icon, accent }) => ({
  key,
  label: <ButtonContent icon={<Icon size={18} strokeWidth={2} />} iconClassName={accentClass(accent)} label={label} />,
}));

interface TabPanelProps {
  label: string;
  title: string;
  actions: ReactNode;
  children: ReactNode;
}

function TabPanel({ label, title, actions, children }: TabPanelProps) {
  return (
    <div role="tabpanel" aria-label={label} className="settings-tab-panel stack">
      <Heading level="h2" id={useId()} title={title} actions={actions} />
      {children}
    </div>
  );
}

export function GameServerSettingsPage() {
  const settingsTab = useSettingsTabs((state) => state.settingsTab);
  return (
    <Panel className="settings-page settings-tab-shell">
      <Tabs
        label="Settings sections"
        className="settings-tab-list"
        tabs={tabs}
        value={settingsTab}
        onChange={(settingsTab) => useSettingsTabs.setState({ settingsTab })}
      />
      {settingsTab === "server-settings" ? (
        <TabPanel
          label="Server settings"
          title="Game server settings"
          actions={<SettingsButtons saveLabel="Save server settings" />}
        >
          <SettingsDocument>
            <GameSettingsGroups />
          </SettingsDocument>
        </TabPanel>
      ) : (
        <TabPanel label="Startup options" title="Startup options" actions={<StartupButtons />}>
          <StartupOptions />
        </TabPanel>
      )}
    </Panel>
  );
}
