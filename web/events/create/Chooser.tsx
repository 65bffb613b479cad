import { Button } from "../../shell";
import { Badge } from "../controls/Badge";
import { EntryCard, EntryList } from "../controls/EntryCard";
import { t } from "../texts";
import { createBlankDraft } from "./drafts";
import { showCreateMode } from "./store";

const choices = [
  { key: "blank", color: "blue", action: "openBlank", choose: createBlankDraft },
  { key: "template", color: "gray", action: "openTemplate", choose: () => showCreateMode("template") },
  { key: "recipe", color: "violet", action: "openRecipe", choose: () => showCreateMode("recipe") },
] as const;

export function Chooser({ hasTemplates }: { hasTemplates: boolean }) {
  const offered = choices.filter(({ key }) => key !== "template" || hasTemplates);
  return (
    <EntryList>
      {offered.map(({ key, color, action, choose }) => (
        <EntryCard key={key} className="event-create-choice">
          <div className="event-entry-text">
            <Badge color={color} label={t(`create.chooser.${key}Badge`)} />
            <strong>{t(`create.chooser.${key}Title`)}</strong>
            <p className="muted">{t(`create.chooser.${key}Description`)}</p>
          </div>
          <Button variant={key === "blank" ? "primary" : "secondary"} onClick={choose}>
            {t(`create.chooser.${action}`)}
          </Button>
        </EntryCard>
      ))}
    </EntryList>
  );
}
