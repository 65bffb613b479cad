import { ArrowLeft, Download, Inbox } from "lucide-react";
import { useEffect } from "react";
import { Button, Checkbox, EmptyState, LoadingState, navigateTo, Page, Panel } from "../../shell";
import type { EventDefinition } from "../api/records";
import { sourceLabel } from "../badges";
import { EntryCard, EntryList } from "../controls/EntryCard";
import { HeaderNotice } from "../controls/HeaderNotice";
import { t } from "../texts";
import {
  chooseDefinition,
  clearAll,
  exportSelected,
  leaveExport,
  loadDefinitions,
  selectAll,
  useExport,
} from "./exporting";
import "./transfer.css";

const successLifetimeMs = 6000;

const clearSuccess = () => useExport.setState({ success: null });

function Outcome() {
  const { error, success } = useExport();

  useEffect(() => {
    if (!success) return;
    const timer = setTimeout(clearSuccess, successLifetimeMs);
    return () => clearTimeout(timer);
  }, [success]);

  if (error) return <HeaderNotice tone="error" message={error} onDismiss={() => useExport.setState({ error: null })} />;
  return success && <HeaderNotice tone="success" message={success} onDismiss={clearSuccess} />;
}

function DefinitionChoice({ definition: { id, name, source, enabled } }: { definition: EventDefinition }) {
  return (
    <Checkbox
      className="transfer-choice"
      checked={useExport(({ selectedIds }) => selectedIds.includes(id))}
      onChange={(chosen) => chooseDefinition(id, chosen)}
      label={
        <>
          <bdi>{name}</bdi>{" "}
          <span className="muted small">
            {sourceLabel(source)} • {t(enabled ? "badges.runnable" : "badges.disabled")}
          </span>
        </>
      }
    />
  );
}

function Groups() {
  const definitions = useExport((state) => state.definitions);
  if (!definitions) return <LoadingState>{t("transfer.common.loading")}</LoadingState>;
  if (definitions.length === 0) return <EmptyState icon={Inbox}>{t("transfer.export.empty")}</EmptyState>;
  const keys = [...new Set(definitions.map(({ eventTypeKey }) => eventTypeKey))].sort((a, b) => a.localeCompare(b));
  return (
    <EntryList>
      {keys.map((key) => (
        <EntryCard key={key} title={<strong>{key}</strong>}>
          {definitions
            .filter(({ eventTypeKey }) => eventTypeKey === key)
            .map((definition) => (
              <DefinitionChoice key={definition.id} definition={definition} />
            ))}
        </EntryCard>
      ))}
    </EntryList>
  );
}

export function EventsExportPage() {
  const exporting = useExport((state) => state.exporting);
  const count = useExport(({ selectedIds }) => selectedIds.length);

  useEffect(() => {
    loadDefinitions();
    return leaveExport;
  }, []);

  return (
    <Page layout="fill" className="transfer-page">
      <div className="transfer-header">
        <div className="panel-heading">
          <h2>{t("transfer.export.title")}</h2>
          <p className="page-subtitle">{t("transfer.export.description")}</p>
        </div>
        <div className="events-notice-slot">
          <Outcome />
        </div>
        <Button variant="secondary" icon={ArrowLeft} onClick={() => navigateTo("events")}>
          {t("transfer.common.back")}
        </Button>
        <Button icon={Download} busy={exporting} onClick={exportSelected}>
          {t("transfer.export.action")}
        </Button>
      </div>
      <Panel className="transfer-export">
        <div className="button-row">
          <Button variant="secondary" size="small" onClick={selectAll}>
            {t("transfer.export.selectAll")}
          </Button>
          <Button variant="secondary" size="small" onClick={clearAll}>
            {t("transfer.export.clearAll")}
          </Button>
          <span className="muted small tabular">{t("transfer.export.selectedCount", { count })}</span>
        </div>
        <Groups />
      </Panel>
    </Page>
  );
}
