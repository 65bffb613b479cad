import { SlidersHorizontal } from "lucide-react";
import { decimal, select, text, toggle } from "./entries";

export const progression = {
  key: "progression",
  label: "Progression",
  description: "Difficulty, randomizer, experience, progression speed, and character growth.",
  icon: SlidersHorizontal,
  accent: "success",
  subsections: [
    {
      key: "randomizer",
      label: "Randomizer",
      description: "World randomizer mode and seed configuration.",
      settings: [
        select(
          "randomizerType",
          "None",
          "Controls Pal spawn randomization. None keeps normal spawns, Region randomizes within each region, and All fully randomizes spawns everywhere.",
          [
            { value: "None", label: "None" },
            { value: "Region", label: "Region" },
            { value: "All", label: "All" },
          ],
        ),
        text("randomizerSeed", "", "Seed that determines the Pal spawns while the randomizer is in use."),
        toggle(
          "bIsRandomizerPalLevelRandom",
          false,
          "While the randomizer is in use, give wild Pals fully random levels instead of levels suited to their area.",
        ),
      ],
    },
    {
      key: "world-pacing",
      label: "World pacing",
      description: "High-level rates that control day cycles, experience, captures, and spawns.",
      settings: [
        decimal("dayTimeSpeedRate", 1, "Multiplier for how fast daytime passes, so higher values make days shorter."),
        decimal(
          "nightTimeSpeedRate",
          1,
          "Multiplier for how fast nighttime passes, so higher values make nights shorter.",
        ),
        decimal("expRate", 1, "Multiplier for experience gain."),
        decimal("palCaptureRate", 1, "Multiplier for the chance of capturing a Pal."),
        decimal("palSpawnNumRate", 1, "Controls how many Pals spawn. Higher values can impact performance."),
      ],
    },
    {
      key: "growth-crafting",
      label: "Growth & crafting",
      description: "Rates that affect work, hatching, carry weight, durability, and passive production.",
      settings: [
        decimal("workSpeedRate", 1, "Multiplier for the speed at which work is done."),
        decimal(
          "palEggDefaultHatchingTime",
          1,
          "Hours required to hatch a Huge Egg. Other eggs also use incubation time.",
        ),
        decimal("itemWeightRate", 1, "Multiplier for the weight of items, so lower values let players carry more."),
        decimal("equipmentDurabilityDamageRate", 1, "Multiplier for how quickly equipment loses durability."),
        decimal("monsterFarmActionSpeedRate", 1, "Multiplier for the speed at which Pals work at a ranch."),
        toggle("enablePredatorBossPal", true, "Let Predator Pals appear in the world."),
        toggle("bAllowEnhanceStat_Health", true, "Allow players to spend stat points on health."),
        toggle("bAllowEnhanceStat_Attack", true, "Allow players to spend stat points on attack."),
        toggle("bAllowEnhanceStat_Stamina", true, "Allow players to spend stat points on stamina."),
        toggle("bAllowEnhanceStat_Weight", true, "Allow players to spend stat points on carry weight."),
        toggle("bAllowEnhanceStat_WorkSpeed", true, "Allow players to spend stat points on work speed."),
      ],
    },
  ],
} as const;
