import { Server } from "lucide-react";
import { password, text, toggle, whole } from "./entries";

export const basics = {
  key: "basics",
  label: "Basics",
  description: "Server identity, passwords, player capacity, and general session behavior.",
  icon: Server,
  accent: "primary",
  subsections: [
    {
      key: "identity",
      label: "Identity",
      description: "Core server identity and the main session presets players will see.",
      settings: [
        text("serverName", "Default Palworld Server", "Name shown to players in the server browser."),
        text("serverDescription", "", "Description shown to players alongside the server name."),
        text(
          "difficulty",
          "None",
          "Overall world difficulty preset. Leave this at a game-supported value unless you have a specific custom preset to use.",
        ),
        text("region", "", "Region label advertised for the server browser, such as NA or EU."),
      ],
    },
    {
      key: "access",
      label: "Access",
      description: "Administrative and join passwords for the server.",
      settings: [
        password("serverPassword", "", "Password that players must enter to join, or empty to let anyone join."),
        password(
          "adminPassword",
          "",
          "Password required to gain administrative privileges. This must be set when the REST API is enabled.",
        ),
      ],
    },
    {
      key: "capacity",
      label: "Capacity",
      description: "Player slot limits for dedicated and co-op sessions.",
      settings: [
        whole("serverPlayerMaxNum", 32, "Maximum number of players who can be connected to the server at once."),
        whole("coopPlayerMaxNum", 4, "Maximum number of players in a co-op session."),
      ],
    },
    {
      key: "session-behavior",
      label: "Session behavior",
      description: "General runtime behavior and quality-of-life defaults.",
      settings: [
        toggle(
          "bIsMultiplay",
          false,
          "The game's own multiplayer flag, which is off by default on a dedicated server.",
        ),
        toggle("bAllowClientMod", true, "Allow players who have mods enabled in their game to join."),
        toggle("bIsUseBackupSaveData", true, "Enable automatic world backups. This increases disk activity."),
        toggle("bIsShowJoinLeftMessage", true, "Show an in-game message when a player joins or leaves."),
      ],
    },
  ],
} as const;
