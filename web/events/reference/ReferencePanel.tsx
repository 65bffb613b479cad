import { BookOpen } from "lucide-react";
import { EmptyState, LoadingState } from "../../shell";
import { Badge } from "../controls/Badge";
import { SectionHeading } from "../controls/SectionHeading";
import { formatLocalNumber } from "../format";
import { t } from "../texts";
import { scriptVersionInUse, selectedEventType, useWorkspace } from "../workspace/store";

export function ReferencePanel() {
  const loaded = useWorkspace((state) => state.reference !== null);
  const loading = useWorkspace((state) => state.referenceLoading);
  const eventType = useWorkspace(selectedEventType);
  const scriptVersion = useWorkspace(scriptVersionInUse);

  if (!loaded && loading) return <LoadingState>{t("editor.workspaceLoading")}</LoadingState>;
  if (!loaded || !eventType) return <EmptyState icon={BookOpen}>{t("reference.emptyTitle")}</EmptyState>;
  return (
    <>
      <SectionHeading title={t("reference.title")} description={t("reference.headerDescription")} />
      <div className="event-badges">
        <Badge color="blue" label={eventType.category} />
        <Badge color="gray" label={t("reference.schema", { value: scriptVersion })} />
      </div>
      <strong>{eventType.displayName}</strong>
      <p className="small">{eventType.description}</p>
      <p className="muted small">{t("reference.parserMatch", { value: eventType.parserMatch })}</p>
      <p className="muted small">
        {t("reference.payloadSchema", { version: formatLocalNumber(eventType.payloadSchemaVersion) })}
      </p>
    </>
  );
}
