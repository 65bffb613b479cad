import { Trash2 } from "lucide-react";
import { Button } from "../../shell";
import type { SharedGlobal } from "../api/records";
import { DrawnEntryList, EntryCard } from "../controls/EntryCard";
import { formatEventTimestamp } from "../format";
import { matchesSearch } from "../search";
import { t } from "../texts";
import { reloadQuietly } from "../workspace/load";
import { clearStatus, reportFailure, setStatusInfo } from "../workspace/status";
import { useCanManage } from "../workspace/store";
import { confirmInWorkspace, workspaceApi } from "../workspace/visit";
import { EmptySection } from "./EmptySection";
import { useSearchTerm } from "./store";

async function unsetGlobal(name: string) {
  if (!(await confirmInWorkspace(t("confirms.unsetSharedGlobal", { name })))) return;
  clearStatus();
  try {
    await workspaceApi.unsetGlobal(name);
    setStatusInfo(t("messages.unsetSharedGlobal", { name }));
    await reloadQuietly();
  } catch (failure) {
    reportFailure(failure, "errors.unsetSharedGlobalValue");
  }
}

function GlobalCard({ global }: { global: SharedGlobal }) {
  const { name, kind, displayValue, updatedAt, updatedByEventDefinitionId: id } = global;
  return (
    <EntryCard
      title={<strong className="mono">{name}</strong>}
      actions={
        useCanManage() && (
          <Button variant="danger" size="small" icon={Trash2} onClick={() => unsetGlobal(name)}>
            {t("actions.unset")}
          </Button>
        )
      }
    >
      <p className="muted">
        {kind} • {t("reference.updated", { value: formatEventTimestamp(updatedAt) })}
      </p>
      <div className="reference-examples">
        <code>{displayValue || t("tooltips.emptyValue")}</code>
      </div>
      {id && <p className="muted">{t("reference.lastChangedByEvent", { id })}</p>}
    </EntryCard>
  );
}

export function SharedGlobalList({ globals }: { globals: SharedGlobal[] }) {
  const term = useSearchTerm();
  const listed = globals.filter(({ name, kind, displayValue, updatedByEventDefinitionId }) =>
    matchesSearch(term, [name, kind, displayValue, updatedByEventDefinitionId]),
  );
  if (listed.length === 0) {
    return <EmptySection filtered={globals.length > 0}>{t("reference.emptySharedState")}</EmptySection>;
  }
  return (
    <DrawnEntryList items={listed} since={term} card={(global) => <GlobalCard key={global.name} global={global} />} />
  );
}
