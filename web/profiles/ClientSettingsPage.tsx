import { Save } from "lucide-react";
import { Button, Checkbox, changeClientSettings, Page, Panel, SelectField, useClientSettings } from "../shell";
import { submitClientSettings } from "./actions";
import { TrustPanel } from "./TrustPanel";
import "./profiles.css";

const switches = [
  { key: "rememberLastSelectedProfile", label: "Remember the last selected profile on launch" },
  { key: "autoRestoreSession", label: "Attempt session restore automatically for the selected profile" },
  { key: "autoAcceptFirstUseTrust", label: "Automatically accept first-use trust after a successful probe" },
  { key: "autoOpenActiveLog", label: "Automatically open the main log after refresh" },
] as const;

const navigationDisplays = [
  { value: "icon-only", label: "Icons Only" },
  { value: "text-only", label: "Text Only" },
  { value: "icon-and-text", label: "Icon & Text" },
];

const eventViews = [
  { value: "grouped", label: "Grouped" },
  { value: "comfortable", label: "Comfortable" },
  { value: "compact", label: "Compact" },
];

function BehaviorPanel() {
  const settings = useClientSettings();

  return (
    <Panel title="Client behavior" className="profile-card">
      <div className="stack stack-tight">
        {switches.map(({ key, label }) => (
          <Checkbox
            key={key}
            label={label}
            checked={settings[key]}
            onChange={(on) => changeClientSettings({ [key]: on })}
          />
        ))}
      </div>
      <div className="settings-grid">
        <SelectField
          label="Navigation tabs"
          options={navigationDisplays}
          value={settings.navigationTabDisplay}
          onChange={(navigationTabDisplay) => changeClientSettings({ navigationTabDisplay })}
        />
        <SelectField
          label="Default event view"
          options={eventViews}
          value={settings.eventListViewStyle}
          onChange={(eventListViewStyle) => changeClientSettings({ eventListViewStyle })}
        />
      </div>
      <div className="button-row">
        <Button icon={Save} accent="success" onClick={submitClientSettings}>
          Save client settings
        </Button>
      </div>
    </Panel>
  );
}

export function ClientSettingsPage() {
  return (
    <Page
      title="Client Settings"
      subtitle="Edit local client behavior, navigation tab display, profile restore convenience, trust handling, and log-opening preferences."
    >
      <div className="grid utility-card-grid">
        <BehaviorPanel />
        <TrustPanel />
      </div>
    </Page>
  );
}
