import { t } from "../texts";

export const recipeChannelKey = "general";

function discordRecipe(key: string, eventTypeKey: string, texts: "discordPlayerJoined" | "discordPlayerLeft") {
  return {
    key,
    eventTypeKey,
    name: t(`create.recipes.${texts}.name`),
    eventName: t(`create.recipes.${texts}.eventName`),
    purpose: t(`create.recipes.${texts}.purpose`),
    summary: t(`create.recipes.${texts}.summary`, { channelKey: recipeChannelKey }),
    reviewPoints: [t(`create.recipes.${texts}.reviewPoint1`), t(`create.recipes.${texts}.reviewPoint2`)],
  };
}

export type Recipe = ReturnType<typeof discordRecipe>;

export const discordRecipes = [
  discordRecipe("discord-player-joined", "player.join", "discordPlayerJoined"),
  discordRecipe("discord-player-left", "player.leave", "discordPlayerLeft"),
];

const announcedVerbs = new Map([
  ["discord-player-joined", "joined"],
  ["discord-player-left", "left"],
]);

export function recipeScript(key: string, channelKey: string): string {
  const verb = announcedVerbs.get(key);
  const channel = channelKey.replaceAll('"', '\\"');
  return verb ? `discord_embed("${channel}", "", format("{0} ${verb} the server", $player.name))` : "";
}

/** The client cannot see whether Discord is set up, so no recipe is ever simply ready. */
export const recipeStates = {
  "requires-setup": {
    color: "yellow",
    label: t("create.recipeStates.requiresSetup"),
    description: t("create.recipes.requiresSetupDescription"),
    action: t("create.recipePicker.createDisabled"),
    originLabel: t("create.badges.recipeRequiresSetup"),
  },
  unavailable: {
    color: "gray",
    label: t("create.recipeStates.unavailable"),
    description: t("create.recipes.unavailableDescription"),
    action: t("create.recipePicker.create"),
    originLabel: t("create.badges.recipeUnavailable"),
  },
} as const;

export type RecipeState = keyof typeof recipeStates;
