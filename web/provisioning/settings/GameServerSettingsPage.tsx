import { Play, Settings } from "lucide-react";
import { accentClass, ButtonContent, Page, Tabs } from "../../shell";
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

const sections = {
  "server-settings": {
    label: "Server settings",
    title: "Game server settings",
    // A group scrolls inside its panel, which keeps the save button and the other groups in reach.
    layout: "fill",
    actions: <SettingsButtons saveLabel="Save server settings" />,
    content: (
      <SettingsDocument>
        <GameSettingsGroups />
      </SettingsDocument>
    ),
  },
  "startup-options": {
    label: "Startup options",
    title: "Startup options",
    layout: "scroll",
    actions: <StartupButtons />,
    content: <StartupOptions />,
  },
} as const;

export function GameServerSettingsPage() {
  const settingsTab = useSettingsTabs((state) => state.settingsTab);
  const { label, content, ...page } = sections[settingsTab];
  return (
    <Page className="settings-page settings-tab-shell" {...page}>
      <Tabs
        label="Settings sections"
        className="settings-tab-list"
        tabs={tabs}
        value={settingsTab}
        onChange={(settingsTab) => useSettingsTabs.setState({ settingsTab })}
      />
      <div role="tabpanel" aria-label={label} className="settings-tab-panel stack">
        {content}
      </div>
    </Page>
  );
}
