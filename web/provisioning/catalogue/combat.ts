import { ShieldPlus } from "lucide-react";
import { decimal, select, text, toggle, whole } from "./entries";

export const combat = {
  key: "combat",
  label: "Combat & PvP",
  description: "Damage, survival, PvP, respawn penalties, and death-drop behavior.",
  icon: ShieldPlus,
  accent: "danger",
  subsections: [
    {
      key: "combat-rules",
      label: "Combat rules",
      description: "Primary PvP switches, death-drop handling, and how guild interactions work.",
      settings: [
        select(
          "deathPenalty",
          "Item",
          "Controls what players drop on death. None drops nothing, Item drops inventory only, ItemAndEquipment drops inventory and gear, and All also drops team Pals.",
          [
            { value: "None", label: "None" },
            { value: "Item", label: "Items" },
            { value: "ItemAndEquipment", label: "Items & equipment" },
            { value: "All", label: "Items, equipment, and pals" },
          ],
        ),
        toggle("bIsPvP", false, "Turn on the game's player-versus-player mode."),
        toggle("bEnablePlayerToPlayerDamage", false, "Allow players to damage other players."),
        toggle("bEnableFriendlyFire", false, "Allow attacks to damage allies."),
        toggle(
          "bCanPickupOtherGuildDeathPenaltyDrop",
          false,
          "Allow players to pick up what members of other guilds drop on death.",
        ),
        toggle(
          "bEnableDefenseOtherGuildPlayer",
          false,
          "Turn on the game's defense rule for players from other guilds.",
        ),
      ],
    },
    {
      key: "damage-survival",
      label: "Damage & survival",
      description: "Direct combat, hunger, stamina, and regeneration rates for players and pals.",
      settings: [
        decimal("palDamageRateAttack", 1, "Multiplier for the damage that Pals deal."),
        decimal("palDamageRateDefense", 1, "Multiplier for the damage that Pals take."),
        decimal("playerDamageRateAttack", 1, "Multiplier for the damage that players deal."),
        decimal("playerDamageRateDefense", 1, "Multiplier for the damage that players take."),
        decimal("playerStomachDecreaceRate", 1, "Multiplier for how quickly players get hungry."),
        decimal("playerStaminaDecreaceRate", 1, "Multiplier for how quickly players use up stamina."),
        decimal("playerAutoHPRegeneRate", 1, "Multiplier for players' natural health regeneration."),
        decimal("playerAutoHpRegeneRateInSleep", 1, "Multiplier for players' health regeneration while they sleep."),
        decimal("palStomachDecreaceRate", 1, "Multiplier for how quickly Pals get hungry."),
        decimal("palStaminaDecreaceRate", 1, "Multiplier for how quickly Pals use up stamina."),
        decimal("palAutoHPRegeneRate", 1, "Multiplier for Pals' natural health regeneration."),
        decimal("palAutoHpRegeneRateInSleep", 1, "Multiplier for Pals' health regeneration while they sleep."),
      ],
    },
    {
      key: "world-damage-drops",
      label: "World damage & drops",
      description: "Structure damage, harvesting, and enemy drop behavior tied to combat outcomes.",
      settings: [
        decimal("buildObjectHpRate", 1, "Multiplier for the health of structures."),
        decimal("buildObjectDamageRate", 1, "Multiplier for the damage that structures take."),
        decimal("buildObjectDeteriorationDamageRate", 1, "Multiplier for how quickly structures decay."),
        decimal("collectionDropRate", 1, "Multiplier for the amount of resources gained from gathering."),
        decimal(
          "collectionObjectHpRate",
          1,
          "Multiplier for the health of gatherable objects such as trees and rocks.",
        ),
        decimal("collectionObjectRespawnSpeedRate", 1, "Multiplier for the respawn interval of gatherable objects."),
        decimal("enemyDropItemRate", 1, "Multiplier for the amount of items that defeated enemies drop."),
      ],
    },
    {
      key: "hardcore-respawn",
      label: "Hardcore & respawn",
      description: "Hardcore rules and timing penalties that affect respawns after death.",
      settings: [
        decimal("blockRespawnTime", 5, "Respawn cooldown after death, in seconds."),
        decimal(
          "respawnPenaltyDurationThreshold",
          0,
          "Minimum survival time, in seconds, before the respawn cooldown multiplier is applied on a later death.",
        ),
        decimal(
          "respawnPenaltyTimeScale",
          2,
          "Multiplier applied to the respawn cooldown when the respawn penalty takes effect.",
        ),
        toggle("bHardcore", false, "Turn on hardcore mode, in which a character cannot respawn after death."),
        toggle("bPalLost", false, "Make the loss of Pals on death permanent."),
        toggle(
          "bCharacterRecreateInHardcore",
          false,
          "Allow players to create a new character after dying in hardcore mode.",
        ),
      ],
    },
    {
      key: "pvp-drops-map",
      label: "PvP drops & map display",
      description: "Extra PvP drop rules and whether related counts are surfaced on the map.",
      settings: [
        text(
          "additionalDropItemWhenPlayerKillingInPvPMode",
          "PlayerDropItem",
          "Item ID to drop when the special PvP drop rule is enabled.",
        ),
        whole(
          "additionalDropItemNumWhenPlayerKillingInPvPMode",
          1,
          "Number of items to drop when the special PvP drop rule is enabled.",
        ),
        toggle(
          "bDisplayPvPItemNumOnWorldMap_BaseCamp",
          false,
          "Show on the world map how many PvP items each base holds.",
        ),
        toggle(
          "bDisplayPvPItemNumOnWorldMap_Player",
          false,
          "Show on the world map how many PvP items each player carries, which can give away where players are.",
        ),
        toggle(
          "bAdditionalDropItemWhenPlayerKillingInPvPMode",
          false,
          "Drop a special item when a player is killed while PvP is enabled.",
        ),
      ],
    },
  ],
} as const;
