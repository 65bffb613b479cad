import { Download, Plus, RefreshCw, Upload } from "lucide-react";
import { Button, navigateTo, Tabs, Tooltip } from "../../shell";
import { openCreateDialog } from "../create/store";
import { t } from "../texts";
import { startImport } from "../transfer/startImport";
import { refreshWorkspace } from "./load";
import { updateEventPreference } from "./preferences";
import { StatusLine } from "./StatusLine";
import { useRunning } from "./status";
import { isUnsaved, useCanManage, useWorkspace } from "./store";
import { currentLayout, type EditorLayout, showTab, useLayout } from "./tabs";

const layouts = (["classic", "workspace"] as const).map((key) => ({ key, label: t(`layout.${key}`) }));

function switchLayout(layout: EditorLayout) {
  if (layout === currentLayout()) return;
  showTab(null);
  // What is a taller field in one layout covers the window in the other.
  useWorkspace.setState({ scriptExpanded: false });
  updateEventPreference("eventEditorLayout", layout);
}

export function WorkspaceHeader() {
  const canManage = useCanManage();
  const unsaved = useWorkspace(isUnsaved);
  const importing = useRunning("importing");
  return (
    <div className="events-header">
      <h2>{t("header.title")}</h2>
      <div className="events-notice-slot">
        <StatusLine />
      </div>
      <div className="events-header-actions">
        <span className="muted small events-layout-label" aria-hidden>
          {t("layout.label")}
        </span>
        <Tabs
          variant="segmented"
          label={t("layout.label")}
          tabs={layouts}
          value={useLayout()}
          onChange={switchLayout}
        />
        <Tooltip label={t("tooltips.refresh")}>
          <Button variant="secondary" size="small" icon={RefreshCw} onClick={refreshWorkspace}>
            {t("actions.refresh")}
          </Button>
        </Tooltip>
        <Button variant="secondary" size="small" icon={Download} onClick={() => navigateTo("events-export")}>
          {t("transfer.launch.export")}
        </Button>
        {canManage && (
          <Button
            variant="secondary"
            size="small"
            icon={Upload}
            busy={importing}
            disabled={unsaved}
            onClick={startImport}
          >
            {t("transfer.launch.import")}
          </Button>
        )}
        {canManage && (
          <Tooltip label={t("tooltips.create")}>
            <Button size="small" icon={Plus} onClick={openCreateDialog}>
              {t("actions.create")}
            </Button>
          </Tooltip>
        )}
      </div>
    </div>
  );
}
