const fixedLabels = new Map([
  ["restApiEnabled", "REST API enabled"],
  ["restApiPort", "REST API port"],
  ["publicPort", "Public port"],
  ["publicIp", "Public IP"],
  ["rconEnabled", "RCON enabled"],
  ["rconPort", "RCON port"],
  ["bUseAuth", "Require auth"],
  ["bShowPlayerList", "Show player list"],
  ["serverPlayerMaxNum", "Max players"],
  ["banListUrl", "Ban list URL"],
  ["crossplayPlatforms", "Crossplay platforms"],
  ["bEnableVoiceChat", "Enable voice chat"],
  ["bIsPvP", "Enable PvP"],
  ["bIsMultiplay", "Enable multiplayer"],
  ["bEnableBuildingPlayerUIdDisplay", "Enable building player UI ID display"],
]);

/** Most labels are the game's own key split into words, so that they can be found in guides to its settings file. */
export const settingLabel = (key: string) =>
  fixedLabels.get(key) ??
  key
    .replace(/^b(?=[A-Z])/, "")
    .replaceAll("_", " ")
    .replace(/([A-Z]+)([A-Z][a-z])/g, "$1 $2")
    .replace(/([a-z\d])([A-Z])/g, "$1 $2")
    .replace(/\b(Hp|Id|Ip|Ttl|Unko)\b/g, (word) => word.toUpperCase())
    .split(" ")
    .filter((word) => word !== "")
    .map((word) => word.charAt(0).toUpperCase() + word.slice(1))
    .join(" ");
