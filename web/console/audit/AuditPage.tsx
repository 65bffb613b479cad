import { Download, RefreshCw } from "lucide-react";
import { Button, Checkbox, Page, Panel, TextField, usePermission } from "../../shell";
import { AuditList, type AuditListProps } from "./AuditList";
import { loadAuditEvents, useAuditStore } from "./store";
import "./audit.css";

function LoadButtons() {
  const nextCursor = useAuditStore((state) => state.nextCursor);
  const style = { variant: "secondary", accent: "info", disabled: !usePermission("audit.view") } as const;
  return (
    <div className="button-row">
      <Button {...style} icon={RefreshCw} onClick={() => loadAuditEvents()}>
        Refresh audit log
      </Button>
      {nextCursor && (
        <Button {...style} icon={Download} onClick={() => loadAuditEvents(nextCursor)}>
          Load more
        </Button>
      )}
    </div>
  );
}

function Filters() {
  const filterText = useAuditStore((state) => state.filterText);
  const linkedOnly = useAuditStore((state) => state.linkedOnly);
  return (
    <>
      <TextField
        label="Filter audit events"
        placeholder="Search summary, action, actor, target, or detail"
        value={filterText}
        onChange={(filterText) => useAuditStore.setState({ filterText })}
      />
      <Checkbox
        label="Show only events linked to a player"
        checked={linkedOnly}
        onChange={(linkedOnly) => useAuditStore.setState({ linkedOnly })}
      />
    </>
  );
}

export function AuditPage({ onOpenPlayer }: AuditListProps) {
  return (
    <Page layout="fill">
      <Panel level="h2" title="Operator audit log" className="audit-panel">
        <div className="audit-toolbar">
          <Filters />
          <LoadButtons />
        </div>
        <AuditList onOpenPlayer={onOpenPlayer} />
      </Panel>
    </Page>
  );
}
