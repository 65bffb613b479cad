import { LayoutDashboard } from "lucide-react";
import { decimal, toggle, whole } from "./entries";

export const world = {
  key: "world",
  label: "World & bases",
  description: "World persistence, drops, base rules, guild limits, and building behavior.",
  icon: LayoutDashboard,
  accent: "folder",
  subsections: [
    {
      key: "drops-persistence",
      label: "Drops & persistence",
      description: "World item counts, save cadence, and how long loose items remain.",
      settings: [
        whole("dropItemMaxNum", 3000, "Maximum number of dropped items that can lie in the world at once."),
        whole("physicsActiveDropItemMaxNum", -1, "Maximum number of dropped items whose physics is simulated at once."),
        whole("dropItemMaxNum_UNKO", 100, "Maximum number of dropped items of the kind that the game calls UNKO."),
        decimal("dropItemAliveMaxHours", 1, "Hours that a dropped item stays in the world before it disappears."),
        decimal("autoSaveSpan", 30, "How often the server saves automatically, in seconds."),
        whole("supplyDropSpan", 180, "Minutes between meteorite or supply drop events."),
      ],
    },
    {
      key: "bases-guilds",
      label: "Bases & guilds",
      description: "Base counts, worker limits, guild sizes, and transfer or rejoin thresholds.",
      settings: [
        whole("baseCampMaxNum", 128, "Maximum number of bases on the whole server, counting all guilds."),
        whole(
          "baseCampWorkerMaxNum",
          15,
          "Maximum number of working Pals per base, where higher values add to the server's load.",
        ),
        whole("guildPlayerMaxNum", 20, "Maximum number of players in one guild."),
        whole(
          "baseCampMaxNumInGuild",
          4,
          "Maximum number of bases per guild, where higher values add to the server's load.",
        ),
        whole("maxBuildingLimitNum", 0, "Per-player building count cap. Set to 0 for unlimited."),
        whole("guildRejoinCooldownMinutes", 0, "Cooldown, in minutes, before a player can rejoin a guild."),
        decimal(
          "autoResetGuildTimeNoOnlinePlayers",
          72,
          "Offline time required before automatic guild cleanup can trigger. Ignored unless automatic guild reset is enabled.",
        ),
        decimal(
          "autoTransferMasterCheckIntervalSeconds",
          3600,
          "Seconds between checks for guilds whose leadership is due to be transferred automatically.",
        ),
        whole(
          "autoTransferMasterThresholdDays",
          14,
          "Threshold, in days, for the automatic transfer of a guild's leadership.",
        ),
        toggle(
          "bAutoResetGuildNoOnlinePlayers",
          false,
          "Delete a guild's structures and base Pals once none of its members has logged in for the set time.",
        ),
        toggle("bBuildAreaLimit", false, "Prevent building in restricted areas, such as near fast travel points."),
      ],
    },
    {
      key: "travel-presence",
      label: "Travel & presence",
      description: "How players move through the world and what persists when they disconnect.",
      settings: [
        toggle("bEnableInvaderEnemy", true, "Let enemies raid player bases."),
        toggle("bEnableFastTravel", true, "Allow players to use fast travel."),
        toggle("bEnableFastTravelOnlyBaseCamp", false, "Restrict fast travel to bases."),
        toggle("bExistPlayerAfterLogout", false, "Leave a player's character in the world after they log out."),
      ],
    },
    {
      key: "simulation-visibility",
      label: "Simulation & visibility",
      description: "Lower-level world simulation, storage maintenance, and map or base visibility behavior.",
      settings: [
        decimal(
          "serverReplicatePawnCullDistance",
          15000,
          "Distance from a player within which the server keeps Pals synchronized to them.",
        ),
        decimal(
          "itemContainerForceMarkDirtyInterval",
          1,
          "Interval at which the server forces item containers to be synchronized again.",
        ),
        decimal(
          "playerDataPalStorageUpdateCheckTickInterval",
          1,
          "Interval at which the server checks players' Pal storage for updates.",
        ),
        decimal("itemCorruptionMultiplier", 1, "Multiplier for how quickly perishable items spoil."),
        whole("maxGuildsPerFrame", 10, "Maximum number of guilds that the server processes in one frame."),
        whole(
          "buildingNameDisplayCacheTTLSeconds",
          60,
          "Seconds for which the names displayed on buildings are cached.",
        ),
        toggle(
          "bInvisibleOtherGuildBaseCampAreaFX",
          false,
          "Hide the effect that marks the boundary of other guilds' bases.",
        ),
        toggle("bAllowGlobalPalboxExport", true, "Allow players to save Pals from this server to their Global Palbox."),
        toggle(
          "bAllowGlobalPalboxImport",
          false,
          "Allow players to bring Pals from their Global Palbox onto this server.",
        ),
        toggle("bEnableBuildingPlayerUIdDisplay", false, "Show on each structure the ID of the player who built it."),
      ],
    },
  ],
} as const;
