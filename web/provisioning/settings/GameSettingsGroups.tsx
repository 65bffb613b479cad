import { accentClass, ButtonContent, Card, Panel, Tabs } from "../../shell";
import { gameSettingsGroups, type SettingsGroup, type SettingsSubsection } from "../catalogue/catalogue";
import { GameSettingControl } from "./GameSettingControl";
import { lacksAdminPassword } from "./rules";
import { useSettingsStore, useSettingsTabs } from "./store";

function SettingsGroupTabLabel({ group: { icon: Icon, accent, label } }: { group: SettingsGroup }) {
  return <ButtonContent icon={<Icon size={17} strokeWidth={2} />} iconClassName={accentClass(accent)} label={label} />;
}

const groupTabs = gameSettingsGroups.map((group) => ({
  key: group.key,
  label: <SettingsGroupTabLabel group={group} />,
}));

function AdminPasswordWarning() {
  const lacking = useSettingsStore((state) => lacksAdminPassword(state.gameSettingsValues));
  return (
    lacking && (
      <Card role="alert" tone="warning" title="REST API needs an admin password" className="settings-warning-card">
        <p>
          Set an admin password in <strong>Basics → Access</strong> before saving while the REST API is enabled.
        </p>
      </Card>
    )
  );
}

function Controls({ className, settings }: { className: string; settings: SettingsSubsection["settings"] }) {
  return (
    settings.length > 0 && (
      <div className={className}>
        {settings.map(({ key }) => (
          <GameSettingControl key={key} settingKey={key} />
        ))}
      </div>
    )
  );
}

function Subsection({ subsection: { key, label, description, settings } }: { subsection: SettingsSubsection }) {
  return (
    <section className="settings-subsection" aria-label={label}>
      <div className="settings-subsection-header">
        <h4>{label}</h4>
        <p className="muted small">{description}</p>
      </div>
      {key === "public-endpoints" && <AdminPasswordWarning />}
      <Controls className="settings-grid" settings={settings.filter(({ control }) => control !== "toggle")} />
      <Controls className="settings-toggles" settings={settings.filter(({ control }) => control === "toggle")} />
    </section>
  );
}

export function GameSettingsGroups() {
  const selected = useSettingsTabs((state) => state.settingsGroup);
  const group = gameSettingsGroups.find(({ key }) => key === selected) ?? gameSettingsGroups[0];

  return (
    <Panel className="settings-group-shell">
      <Tabs
        label="Server setting groups"
        variant="column"
        className="settings-group-tab-list"
        tabs={groupTabs}
        value={group.key}
        onChange={(settingsGroup) => useSettingsTabs.setState({ settingsGroup })}
      />
      <div key={group.key} role="tabpanel" aria-label={group.label} className="settings-group-card">
        <div className="settings-group-header">
          <h3>{group.label}</h3>
          <p className="muted small">{group.description}</p>
        </div>
        <div className="settings-subsection-stack">
          {group.subsections.map((subsection) => (
            <Subsection key={subsection.key} subsection={subsection} />
          ))}
        </div>
      </div>
    </Panel>
  );
}
