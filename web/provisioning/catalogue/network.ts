import { PlugZap } from "lucide-react";
import links from "../../../config/links.json";
import { decimal, text, toggle, whole } from "./entries";

export const network = {
  key: "network",
  label: "Networking",
  description: "Public access, API ports, RCON, voice chat, and player discovery.",
  icon: PlugZap,
  accent: "info",
  subsections: [
    {
      key: "public-endpoints",
      label: "Public endpoints",
      description: "External addresses and ports used for gameplay, REST, and RCON access.",
      settings: [
        text("publicIp", "", "External IP address advertised for community access."),
        whole(
          "publicPort",
          8211,
          "External public port advertised for community access. This does not change the server's actual listening port.",
        ),
        whole("restApiPort", 8212, "Listening port used by the REST API."),
        whole("rconPort", 25575, "Listening port used for RCON remote console connections."),
        toggle(
          "restApiEnabled",
          true,
          "Enable the game's REST API for live status and administration, which needs an admin password.",
        ),
        toggle("rconEnabled", true, "Accept remote console commands over RCON, protected by the admin password."),
      ],
    },
    {
      key: "discovery-auth",
      label: "Discovery & auth",
      description: "Player discovery, crossplay compatibility, and server-side access requirements.",
      settings: [
        text("banListUrl", links.gameBanList, "URL used to retrieve the ban list."),
        text(
          "crossplayPlatforms",
          "(Steam,Xbox,PS5,Mac)",
          "Platforms whose players may connect, as a comma-separated list in parentheses, such as (Steam,Xbox,PS5,Mac).",
        ),
        text("logFormatType", "Text", "Log output format. Use Text for plain logs or Json for structured logging."),
        toggle("bUseAuth", true, "Require players to pass the game's authentication before they join."),
        toggle("bShowPlayerList", false, "Let players see who is online from the in-game menu."),
      ],
    },
    {
      key: "chat-voice",
      label: "Chat & voice",
      description: "Player chat rate limits and in-world voice chat behavior.",
      settings: [
        whole("chatPostLimitPerMinute", 30, "Maximum number of chat messages that a player can send per minute."),
        decimal("voiceChatMaxVolumeDistance", 3000, "Distance up to which voice chat is heard at full volume."),
        decimal("voiceChatZeroVolumeDistance", 15000, "Distance at which voice chat has faded to silence."),
        toggle("bEnableVoiceChat", false, "Let nearby players talk to each other by in-game voice chat."),
      ],
    },
  ],
} as const;
