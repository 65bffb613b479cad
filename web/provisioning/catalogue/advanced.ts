import { Settings } from "lucide-react";
import { text, toggle } from "./entries";

export const advanced = {
  key: "advanced",
  label: "Advanced",
  description: "Less common compatibility, spawn, map, and technology restrictions.",
  icon: Settings,
  accent: "warning",
  subsections: [
    {
      key: "restrictions",
      label: "Restrictions",
      description: "Special-case technology restrictions and compatibility toggles.",
      settings: [
        text(
          "denyTechnologyList",
          "",
          "IDs of the technologies to disable on this server, or empty to allow them all.",
        ),
        toggle(
          "bActiveUNKO",
          false,
          "Advanced compatibility toggle retained by the game. Leave this off unless you specifically know you need it.",
        ),
      ],
    },
    {
      key: "assist-penalties",
      label: "Assist & penalties",
      description: "Input assistance and non-login rule handling.",
      settings: [
        toggle("bEnableAimAssistPad", true, "Allow aim assist for players using a controller."),
        toggle("bEnableAimAssistKeyboard", false, "Allow aim assist for players using a keyboard and mouse."),
        toggle("bEnableNonLoginPenalty", true, "Apply the game's penalty for not logging in."),
      ],
    },
    {
      key: "spawn-map",
      label: "Spawn & map behavior",
      description: "Advanced rules that affect how new players choose or enter the world.",
      settings: [
        toggle("bIsStartLocationSelectByMap", false, "Let new players choose their starting location on the map."),
      ],
    },
  ],
} as const;
