import { Play, RefreshCw } from "lucide-react";
import {
  Button,
  Checkbox,
  EmptyState,
  MetaGrid,
  MetaItem,
  normalizeWindowsPath,
  Panel,
  TextAreaField,
  usePermission,
} from "../../shell";
import { launchArgumentsPreview } from "./launchArguments";
import { SaveButton } from "./SettingsDocument";
import {
  loadStartupOptions,
  saveStartupOptions,
  updateExtraArgumentsText,
  updateStartupValues,
  useStartupStore,
} from "./startup";

export function StartupButtons() {
  const canViewConfig = usePermission("config.view");
  const held = useStartupStore((state) => state.startupArgsDocument !== null);
  return (
    <>
      <Button variant="secondary" icon={RefreshCw} accent="info" disabled={!canViewConfig} onClick={loadStartupOptions}>
        Load startup options
      </Button>
      <SaveButton busyKey="save-managed-startup-args" held={held} onClick={saveStartupOptions}>
        Save startup options
      </SaveButton>
    </>
  );
}

export function StartupOptions() {
  const { startupArgsDocument: document, startupArgsValues: values, extraArgumentsText } = useStartupStore();
  if (!document) {
    return (
      <Panel>
        <EmptyState icon={Play}>Load startup options after saving or adopting a server.</EmptyState>
      </Panel>
    );
  }
  const preview = launchArgumentsPreview(document, values, extraArgumentsText).join(" ");

  return (
    <div className="startup-options-stack stack">
      <Panel>
        <MetaGrid className="startup-options-meta">
          <MetaItem label="Server executable">
            {normalizeWindowsPath(document.executablePath) || "not available yet"}
          </MetaItem>
          <MetaItem label="Public port">{document.derivedPublicPort ?? "not available yet"}</MetaItem>
        </MetaGrid>
        <div className="settings-toggle-card startup-toggle-card">
          <Checkbox
            className="settings-toggle-label"
            label="Enable public lobby launch mode"
            checked={values.publicLobby}
            onChange={(publicLobby) => updateStartupValues({ publicLobby })}
          />
        </div>
        <TextAreaField
          className="startup-textarea-field"
          label="Additional startup options (one per line)"
          rows={6}
          spellCheck={false}
          placeholder={"-useperfthreads\n-NoAsyncLoadingThread"}
          value={extraArgumentsText}
          onChange={updateExtraArgumentsText}
        />
      </Panel>
      <Panel title="Launch preview" className="startup-preview-card">
        <pre className="log-content">{preview || "(no startup options yet)"}</pre>
      </Panel>
    </div>
  );
}
