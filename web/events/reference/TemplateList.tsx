import { Button } from "../../shell";
import type { EventTypeEntry } from "../api/records";
import { EntryCard, EntryList } from "../controls/EntryCard";
import { GrowingTextArea } from "../controls/GrowingTextArea";
import { createTemplateDraft } from "../create/drafts";
import { currentScriptVersion } from "../script/version";
import { matchesSearch } from "../search";
import { type TemplateEntry, templateEntriesOf, templateKey } from "../templates/entries";
import {
  ActionBadge,
  AudienceBadge,
  CustomizationPoints,
  SetupBadges,
  TemplateSummary,
} from "../templates/TemplateFacts";
import { t } from "../texts";
import { dropPreview, editDraft } from "../workspace/editing";
import { setStatusError, setStatusInfo } from "../workspace/status";
import { useContentEditable, useWorkspace } from "../workspace/store";
import { confirmInWorkspace } from "../workspace/visit";
import { EmptySection } from "./EmptySection";
import { useSearchTerm } from "./store";

async function applyTemplate({ template, metadata: { displayName: name } }: TemplateEntry) {
  const { draft, draftKey } = useWorkspace.getState();
  if (draft?.script.trim() && !(await confirmInWorkspace(t("confirms.replaceTemplate", { name })))) return;
  // The user agreed to lose that draft's script, not the script of one that a load has opened since.
  if (useWorkspace.getState().draftKey !== draftKey) return;
  editDraft({ script: template.script, scriptVersion: currentScriptVersion });
  dropPreview();
  setStatusError(null);
  setStatusInfo(t("messages.appliedTemplate", { name }));
}

function TemplateCard({ entry }: { entry: TemplateEntry }) {
  const { template, metadata } = entry;
  return (
    <EntryCard>
      <div className="event-badges">
        <AudienceBadge metadata={metadata} />
        <ActionBadge metadata={metadata} />
      </div>
      <TemplateSummary metadata={metadata} />
      {useContentEditable() && (
        <div className="button-row">
          <Button variant="secondary" size="small" onClick={() => createTemplateDraft(entry)}>
            {t("create.templatePicker.create")}
          </Button>
          <Button variant="secondary" size="small" onClick={() => applyTemplate(entry)}>
            {t("actions.use")}
          </Button>
        </div>
      )}
      <div className="event-badges">
        <SetupBadges metadata={metadata} />
      </div>
      <CustomizationPoints metadata={metadata} />
      <GrowingTextArea
        className="event-code-field"
        label={t("reference.templateScript")}
        value={template.script}
        rows={5}
        readOnly
      />
    </EntryCard>
  );
}

export function TemplateList({ eventType }: { eventType: EventTypeEntry }) {
  const term = useSearchTerm();
  const entries = templateEntriesOf(eventType).filter(({ template, metadata }) =>
    matchesSearch(term, [
      metadata.displayName,
      metadata.purpose,
      metadata.dependencyNote,
      template.name,
      template.description,
      template.script,
    ]),
  );
  if (entries.length === 0) {
    return <EmptySection filtered={eventType.templates.length > 0}>{t("reference.emptyTemplates")}</EmptySection>;
  }
  return (
    <EntryList>
      {entries.map((entry) => (
        <TemplateCard key={templateKey(entry)} entry={entry} />
      ))}
    </EntryList>
  );
}
