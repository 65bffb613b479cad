import { ChevronDown, ChevronRight } from "lucide-react";
import { Button, Checkbox } from "../../shell";
import { type BadgeColor, isManaged } from "../badges";
import { Badge } from "../controls/Badge";
import { EntryCard } from "../controls/EntryCard";
import { LazyScriptEditor } from "../script/LazyScriptEditor";
import { t } from "../texts";
import { chooseItem, editScript, toggleScript, useReview } from "./review";
import { entryFor, isEditable, isEventItem, isLocked, type ReviewItem } from "./selection";
import { useWorkflow } from "./workflow";

const statusColors: Record<string, BadgeColor> = { blocked: "red", warning: "yellow", info: "gray" };
const issueClasses: Record<string, string> = { error: "transfer-issue-error", warning: "transfer-issue-warning" };

function metaLine(item: ReviewItem) {
  if (!isEventItem(item)) return item.scriptVersion;
  const { eventTypeKey, proposedName } = item;
  return t(`transfer.import.${isManaged(item) ? "managedMeta" : "userMeta"}`, { eventTypeKey, proposedName });
}

function scriptHelp(item: ReviewItem) {
  if (!isEventItem(item)) return t("transfer.import.functionScriptHelp");
  return t(`transfer.import.${item.applyMode === "update_managed" ? "managedScriptHelp" : "eventScriptHelp"}`);
}

/** What is changed once the choices have been sent would seem to count, and would not. */
const useApplying = () => useReview(({ activity }) => activity === "applying");

function Script({ item }: { item: ReviewItem }) {
  const applying = useApplying();
  const script = useWorkflow((workflow) => entryFor(workflow?.scriptDrafts ?? {}, item.id) ?? item.script);
  const expanded = useReview(({ expandedIds }) => expandedIds.includes(item.id));
  // Not the draft alone: a script that has been emptied must stay within reach.
  if (!script && !item.script) return null;
  return (
    <>
      <div className="transfer-script-toggle">
        <Button
          variant="secondary"
          size="small"
          icon={expanded ? ChevronDown : ChevronRight}
          aria-expanded={expanded}
          onClick={() => toggleScript(item.id)}
        >
          {t(expanded ? "transfer.import.hideScript" : "transfer.import.viewScript")}
        </Button>
        <p className="muted">{scriptHelp(item)}</p>
      </div>
      {expanded && (
        <LazyScriptEditor
          label={t("transfer.import.scriptOf", { name: item.name })}
          value={script}
          readOnly={applying || !isEditable(item)}
          onChange={(text) => editScript(item.id, text)}
        />
      )}
    </>
  );
}

type ImportReviewItemCardProps = { item: ReviewItem; items: ReviewItem[]; selection: Record<string, boolean> };

export function ImportReviewItemCard({ item, items, selection }: ImportReviewItemCardProps) {
  const applying = useApplying();
  const description = item.description || (isEventItem(item) && metaLine(item));
  return (
    <EntryCard
      className="transfer-item"
      title={
        <Checkbox
          label={<strong>{item.name}</strong>}
          checked={entryFor(selection, item.id) ?? false}
          disabled={applying || isLocked(items, selection, item)}
          onChange={(chosen) => chooseItem(items, item, chosen)}
        />
      }
      actions={<Badge color={entryFor(statusColors, item.status) ?? "green"} label={item.status} />}
    >
      <div className="event-entry-text">
        <p className="muted">{metaLine(item)}</p>
        {description && <p>{description}</p>}
      </div>
      <Script item={item} />
      {item.issues.map(({ severity, code, message }) => (
        <p key={`${code} ${message}`} className={entryFor(issueClasses, severity) ?? "muted"}>
          {message}
        </p>
      ))}
    </EntryCard>
  );
}
