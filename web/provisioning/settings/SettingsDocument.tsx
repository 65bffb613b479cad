import { FileCog, RefreshCw, Save, TriangleAlert } from "lucide-react";
import type { ReactNode } from "react";
import { useServerSnapshot } from "../../runtime";
import { Button, EmptyState, LoadingState, Panel, useBusy, usePermission } from "../../shell";
import { reloadManagedSettings, saveManagedSettings, useAutomaticSettingsLoad } from "./actions";
import { settingsUnavailableMessage } from "./rules";
import { useHasSettingsDocument, useSettingsStore } from "./store";

interface SaveButtonProps {
  busyKey: string;
  /** Whether there is a document to save. */
  held: boolean;
  onClick: () => void;
  children: ReactNode;
}

/** Rests while its save runs, so that a second click sends nothing. */
export function SaveButton({ busyKey, held, onClick, children }: SaveButtonProps) {
  const canEditConfig = usePermission("config.edit");
  return (
    <Button icon={Save} accent="success" busy={useBusy(busyKey)} disabled={!held || !canEditConfig} onClick={onClick}>
      {children}
    </Button>
  );
}

export function SettingsButtons({ saveLabel }: { saveLabel: string }) {
  const held = useHasSettingsDocument();
  const loading = useBusy("managed-settings");
  return (
    <>
      <Button variant="secondary" icon={RefreshCw} accent="info" disabled={loading} onClick={reloadManagedSettings}>
        Reload settings
      </Button>
      <SaveButton busyKey="save-managed-settings" held={held} onClick={saveManagedSettings}>
        {saveLabel}
      </SaveButton>
    </>
  );
}

function MissingSettings() {
  const snapshot = useServerSnapshot();
  const loading = useBusy("managed-settings");
  const loadFailure = useSettingsStore((state) => state.loadFailure);

  if (loading) return <LoadingState>Loading server settings...</LoadingState>;
  // A snapshot that calls the file available has nothing to say about why it is not on show.
  if (loadFailure && snapshot?.capabilities.settingsFile.status === "available") {
    return <EmptyState icon={TriangleAlert}>{loadFailure}</EmptyState>;
  }
  return <EmptyState icon={FileCog}>{settingsUnavailableMessage(snapshot)}</EmptyState>;
}

/** Loads the settings document, and shows its children once that is held. */
export function SettingsDocument({ children }: { children: ReactNode }) {
  useAutomaticSettingsLoad();
  if (useHasSettingsDocument()) return children;
  return (
    <Panel>
      <MissingSettings />
    </Panel>
  );
}
