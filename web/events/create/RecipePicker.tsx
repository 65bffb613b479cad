import { Info } from "lucide-react";
import { Button, usePermission } from "../../shell";
import { Badge } from "../controls/Badge";
import { EntryCard, EntryList } from "../controls/EntryCard";
import { InlineCallout } from "../controls/InlineCallout";
import { useCanManage } from "../workspace/store";
import { createRecipeDraft } from "./drafts";
import { discordRecipes, recipeStates } from "./recipes";

export function RecipePicker() {
  const canViewDiscord = usePermission("discord.view");
  const state = useCanManage() && canViewDiscord ? "requires-setup" : "unavailable";
  const { color, label, description, action } = recipeStates[state];
  return (
    <EntryList>
      {discordRecipes.map((recipe) => (
        <EntryCard key={recipe.key}>
          <div className="event-create-offer">
            <div className="event-entry-text">
              <div className="event-entry-title">
                <strong>{recipe.name}</strong>
                <Badge color={color} label={label} />
              </div>
              <p className="muted">{recipe.purpose}</p>
            </div>
            <Button size="small" disabled={state === "unavailable"} onClick={() => createRecipeDraft(recipe, state)}>
              {action}
            </Button>
          </div>
          <p>{recipe.summary}</p>
          <InlineCallout color={color} icon={Info} title={label}>
            <p>{description}</p>
          </InlineCallout>
        </EntryCard>
      ))}
    </EntryList>
  );
}
