import { ChevronDown, ChevronUp, Info, TriangleAlert } from "lucide-react";
import { Checkbox, IconButton } from "../../shell";
import type { EventDefinition } from "../api/records";
import { type BadgeContent, isManaged, retiredBadge, sourceBadge, statusBadge } from "../badges";
import { Badge } from "../controls/Badge";
import { InlineCallout } from "../controls/InlineCallout";
import { SectionHeading } from "../controls/SectionHeading";
import { t } from "../texts";
import { editDraft } from "../workspace/editing";
import {
  isDirty,
  type OriginNotice,
  selectedDefinition,
  selectedEventType,
  useCanManage,
  useWorkspace,
} from "../workspace/store";
import { useLayout } from "../workspace/tabs";

const unsavedBadge: BadgeContent = { color: "gray", label: t("create.badges.unsavedDraft") };
const changedBadge: BadgeContent = { color: "yellow", label: t("create.badges.unsavedChanges") };

const managedBadge = ({ retiredUnsupported }: EventDefinition): BadgeContent =>
  retiredUnsupported
    ? { ...retiredBadge(), label: t("alerts.retiredManagedFennEvent") }
    : { color: "violet", label: t("alerts.managedFennEvent"), tooltip: t("tooltips.managedFennEvent") };

function Origin({ badgeLabel, color, title, summary, dependencyNote, reviewPoints }: OriginNotice) {
  return (
    <InlineCallout color={color} icon={Info} title={title}>
      <div className="event-badges">
        <Badge color={color} label={badgeLabel} />
        <Badge {...unsavedBadge} />
      </div>
      <p>{summary}</p>
      {dependencyNote && <p>{dependencyNote}</p>}
      {reviewPoints.length > 0 && (
        <ul>
          {reviewPoints.map((point) => (
            <li key={point}>{point}</li>
          ))}
        </ul>
      )}
    </InlineCallout>
  );
}

function DetailsToggle() {
  const collapsed = useWorkspace((state) => state.detailsCollapsed);
  return (
    <IconButton
      size="small"
      className="events-round-button"
      icon={collapsed ? ChevronDown : ChevronUp}
      label={t(collapsed ? "editor.expandDetails" : "editor.collapseDetails")}
      aria-expanded={!collapsed}
      onClick={() => useWorkspace.setState({ detailsCollapsed: !collapsed })}
    />
  );
}

export function EditorHeader() {
  const stored = useWorkspace(selectedDefinition);
  const changed = useWorkspace(isDirty);
  const originNotice = useWorkspace((state) => state.originNotice);
  const name = useWorkspace((state) => state.draft?.name);
  const enabled = useWorkspace((state) => state.draft?.enabled ?? false);
  const typeName = useWorkspace((state) => selectedEventType(state)?.displayName ?? state.draft?.eventTypeKey ?? "");
  const canManage = useCanManage();
  const layout = useLayout();
  const managed = stored !== undefined && isManaged(stored);
  const retired = stored?.retiredUnsupported ?? false;

  return (
    <>
      <SectionHeading title={t("editor.title")}>
        {canManage ? (
          <Checkbox
            role="switch"
            label={t(retired ? "tooltips.disabledRetired" : "editor.enabled")}
            checked={enabled}
            disabled={managed && retired}
            onChange={(checked) => editDraft({ enabled: checked })}
          />
        ) : (
          <Badge color="blue" label={t("badges.readOnly")} />
        )}
      </SectionHeading>
      {originNotice && <Origin {...originNotice} />}
      {stored && !stored.eventTypeExists && (
        <InlineCallout color="red" icon={TriangleAlert} title={t("alerts.unknownEventType")}>
          {t("tooltips.unknownEventType")}
        </InlineCallout>
      )}
      <div className="events-editor-title">
        {name?.trim() && <h4>{name}</h4>}
        <div className="event-badges">
          {!stored && <Badge {...unsavedBadge} />}
          {stored && changed && <Badge {...changedBadge} />}
          {managed && <Badge {...managedBadge(stored)} />}
          <Badge color="blue" label={stored?.eventTypeDisplayName || typeName} />
          {stored && <Badge {...sourceBadge(stored)} />}
          {retired && <Badge {...retiredBadge()} />}
          <Badge {...statusBadge(stored ?? { enabled, runnable: enabled })} />
        </div>
        <DetailsToggle />
        {managed && layout === "workspace" && <p className="muted small">{t("editor.managedFieldsReadOnly")}</p>}
      </div>
    </>
  );
}
