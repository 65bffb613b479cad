import type { TemplateEntry } from "../templates/entries";
import { t } from "../texts";
import { mayDiscardDraft, startNewDraft } from "../workspace/editing";
import { useWorkspace } from "../workspace/store";
import { type Recipe, type RecipeState, recipeChannelKey, recipeScript, recipeStates } from "./recipes";
import { closeCreateDialog } from "./store";

export function createBlankDraft() {
  const [eventType] = useWorkspace.getState().eventTypes;
  if (!eventType) return;
  const name = t("messages.newEventName", { name: eventType.displayName });
  startNewDraft(
    eventType,
    { name, description: "", script: "" },
    {
      badgeLabel: t("create.badges.blank"),
      color: "gray",
      title: t("create.blankDraft.title"),
      summary: t("create.blankDraft.summary", { eventType: eventType.displayName }),
      reviewPoints: [t("create.blankDraft.reviewPoint1"), t("create.blankDraft.reviewPoint2")],
    },
  );
  closeCreateDialog();
}

/** None when the user keeps the unsaved work, or the catalog lacks the event type. */
async function eventTypeToStart(eventTypeKey: string) {
  if (!(await mayDiscardDraft())) return undefined;
  return useWorkspace.getState().eventTypes.find(({ key }) => key === eventTypeKey);
}

export async function createTemplateDraft({ eventType: { key }, template, metadata }: TemplateEntry) {
  const eventType = await eventTypeToStart(key);
  if (!eventType) return;
  const { displayName, purpose } = metadata;
  const name = t("create.templateDraft.eventName", { template: displayName });
  startNewDraft(
    eventType,
    { name, description: purpose, script: template.script },
    {
      badgeLabel: t(`create.badges.${metadata.audience}Template`),
      color: "blue",
      title: t("create.templateDraft.title"),
      summary: t("create.templateDraft.summary", { eventType: eventType.displayName, purpose }),
      dependencyNote: metadata.dependencyNote,
      reviewPoints: metadata.customizationPoints,
    },
  );
  closeCreateDialog();
}

export async function createRecipeDraft(recipe: Recipe, state: RecipeState) {
  const eventType = await eventTypeToStart(recipe.eventTypeKey);
  if (!eventType) return;
  const { originLabel, color, description } = recipeStates[state];
  startNewDraft(
    eventType,
    { name: recipe.eventName, description: recipe.purpose, script: recipeScript(recipe.key, recipeChannelKey) },
    {
      badgeLabel: originLabel,
      color,
      title: recipe.name,
      summary: recipe.summary,
      dependencyNote: description,
      reviewPoints: recipe.reviewPoints,
    },
  );
  closeCreateDialog();
}
