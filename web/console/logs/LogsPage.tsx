import { FileText, RefreshCw } from "lucide-react";
import { Button, Page, usePermission } from "../../shell";
import { openManagedLog, reloadManagedLogs, useAutomaticLogsLoad } from "./actions";
import { LogContentPanel } from "./LogContentPanel";
import { LogListPanel } from "./LogListPanel";
import { activeLogOf } from "./rules";
import { useLiveLogs } from "./store";
import "./logs.css";

function PageActions() {
  const activeLogId = useLiveLogs((state) => activeLogOf(state.logList)?.logId);
  const style = { variant: "secondary", disabled: !usePermission("logs.view") } as const;
  return (
    <>
      <Button {...style} icon={RefreshCw} accent="info" onClick={reloadManagedLogs}>
        Refresh logs
      </Button>
      {activeLogId !== undefined && (
        <Button {...style} icon={FileText} accent="primary" onClick={() => openManagedLog(activeLogId)}>
          Open active log
        </Button>
      )}
    </>
  );
}

export function LogsPage() {
  useAutomaticLogsLoad();
  return (
    <Page
      layout="fill"
      title="Logs"
      subtitle="Browse logs, search within them, and follow the active log through live updates."
      actions={<PageActions />}
    >
      <div className="logs-panels output-panels">
        <LogListPanel />
        <LogContentPanel />
      </div>
    </Page>
  );
}
