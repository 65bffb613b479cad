import { Braces, Pencil, Plus } from "lucide-react";
import { Button, EmptyState, LoadingState, TextField } from "../../shell";
import type { ReusableFunction } from "../api/records";
import { Badge } from "../controls/Badge";
import { DrawnEntryList, EntryCard } from "../controls/EntryCard";
import { formatLocalNumber } from "../format";
import { EmptySection } from "../reference/EmptySection";
import { matchesSearch, searchTerm } from "../search";
import { t } from "../texts";
import { useCanManage, useWorkspace } from "../workspace/store";
import { openFunctionDialog } from "./actions";
import { functionStatusBadge, usageCounts } from "./badges";
import { useFunctions } from "./store";
import "./functions.css";

function FunctionCard({ stored }: { stored: ReusableFunction }) {
  const selected = useFunctions(({ selectedId }) => selectedId === stored.id);
  return (
    <EntryCard
      title={<strong className="mono">{stored.signature}</strong>}
      actions={
        useCanManage() && (
          <Button
            variant={selected ? "primary" : "secondary"}
            size="small"
            icon={Pencil}
            onClick={() => openFunctionDialog(stored)}
          >
            {t("actions.edit")}
          </Button>
        )
      }
    >
      <p className="muted">{stored.description.trim() || t("reference.reusable.noDescription")}</p>
      <div className="event-badges">
        <Badge {...functionStatusBadge(stored)} />
        {stored.maySuspend && <Badge color="violet" label={t("reference.reusable.maySuspend")} />}
        <Badge color="gray" label={t("reference.reusable.whereUsed", usageCounts(stored))} />
      </div>
    </EntryCard>
  );
}

export function CustomFunctionsPanel() {
  const functions = useWorkspace((state) => state.reference?.reusableFunctions);
  const loading = useWorkspace((state) => state.referenceLoading);
  const search = useFunctions((state) => state.search);
  const canManage = useCanManage();

  if (!functions && loading) return <LoadingState>{t("editor.workspaceLoading")}</LoadingState>;
  if (!functions) return <EmptyState icon={Braces}>{t("reference.reusable.empty")}</EmptyState>;
  const listed = functions.filter(({ name, signature, description, script, status }) =>
    matchesSearch(searchTerm(search), [name, signature, description, script, status]),
  );
  return (
    <>
      <div className="custom-functions-header">
        <div className="event-entry-text">
          <div className="button-row">
            <h3>{t("reference.reusable.title")}</h3>
            <Badge color="gray" label={formatLocalNumber(functions.length)} />
          </div>
          <p className="muted small">{t("reference.reusable.description")}</p>
        </div>
        {canManage && (
          <Button variant="secondary" size="small" icon={Plus} onClick={() => openFunctionDialog()}>
            {t("actions.createReusableFunction")}
          </Button>
        )}
      </div>
      <div className="event-filters">
        <TextField
          label={t("reference.reusable.searchLabel")}
          placeholder={t("reference.reusable.searchPlaceholder")}
          value={search}
          onChange={(text) => useFunctions.setState({ search: text })}
        />
      </div>
      {listed.length === 0 ? (
        <EmptySection filtered={functions.length > 0}>{t("reference.reusable.empty")}</EmptySection>
      ) : (
        <DrawnEntryList
          items={listed}
          since={search}
          card={(stored) => <FunctionCard key={stored.id} stored={stored} />}
        />
      )}
    </>
  );
}
