import { Download, RefreshCw } from "lucide-react";
import { Button, Page, Panel, usePermission } from "../../shell";
import { OutputFilters } from "../output/OutputFilters";
import { AuditList, type AuditListProps } from "./AuditList";
import { heldAuditLimit } from "./entries";
import { loadAuditEvents, useAuditStore } from "./store";

function LoadButtons() {
  const nextCursor = useAuditStore((state) => state.nextCursor);
  const trimmed = useAuditStore((state) => state.trimmed);
  const style = { variant: "secondary", accent: "info", disabled: !usePermission("audit.view") } as const;
  return (
    <>
      {trimmed && (
        <p className="audit-trimmed muted small" role="note">
          Only the newest {heldAuditLimit.toLocaleString()} entries are kept here. Refresh audit log to page through the
          history again.
        </p>
      )}
      {/* It stands first: were the refresh to slide into its place, one click too many would drop the loaded pages. */}
      {nextCursor && (
        <Button {...style} icon={Download} onClick={() => loadAuditEvents(nextCursor)}>
          Load more
        </Button>
      )}
      <Button {...style} icon={RefreshCw} onClick={() => loadAuditEvents()}>
        Refresh audit log
      </Button>
    </>
  );
}

function Filters() {
  const filterText = useAuditStore((state) => state.filterText);
  const linkedOnly = useAuditStore((state) => state.linkedOnly);
  return (
    <OutputFilters
      search={{
        label: "Filter audit events",
        placeholder: "Search summary, action, actor, target, or detail",
        value: filterText,
        onChange: (filterText) => useAuditStore.setState({ filterText }),
      }}
      narrow={{
        label: "Show only events linked to a player",
        checked: linkedOnly,
        onChange: (linkedOnly) => useAuditStore.setState({ linkedOnly }),
      }}
    />
  );
}

export function AuditPage({ onOpenPlayer }: AuditListProps) {
  return (
    <Page layout="fill" title="Audit" subtitle="Who did what on this server, and when." actions={<LoadButtons />}>
      <div className="output-panels">
        <Panel title="Operator audit log">
          <Filters />
          <AuditList onOpenPlayer={onOpenPlayer} />
        </Panel>
      </div>
    </Page>
  );
}
