import { describe, expect, it } from "vitest";
import { gameSettingHelpText, gameSettings, gameSettingsGroups, selectOptionsWithCurrent } from "./catalogue";
import { settingLabel } from "./labels";
import { defaultGameSettings, normalizeGameSettings, normalizeManagedServerSettings } from "./values";

describe("the catalogue", () => {
  it("lists each of the game's 119 settings once, with a help text of its own", () => {
    const counts: Record<string, number> = {};
    for (const { control } of gameSettings) counts[control] = (counts[control] ?? 0) + 1;

    expect(counts).toEqual({ text: 11, password: 2, select: 2, whole: 20, decimal: 42, toggle: 42 });
    expect(Object.keys(defaultGameSettings())).toHaveLength(119);
    expect(new Set(gameSettings.map(({ key }) => gameSettingHelpText(key))).size).toBe(119);
    expect(gameSettingHelpText("bFutureRule")).toBe("Controls future rule for this server.");
  });

  it("orders each section as texts, numbers, toggles", () => {
    const rank = ({ defaultValue }: { defaultValue: unknown }) =>
      ["string", "number", "boolean"].indexOf(typeof defaultValue);

    for (const { key, settings } of gameSettingsGroups.flatMap((group) => group.subsections)) {
      expect(settings.map(rank), key).toEqual(settings.map(rank).toSorted());
    }
  });

  it.each([
    ["serverPlayerMaxNum", "Max players"],
    ["baseCampMaxNum", "Base Camp Max Num"],
    ["bIsUseBackupSaveData", "Is Use Backup Save Data"],
    ["palAutoHPRegeneRate", "Pal Auto HP Regene Rate"],
    ["buildObjectHpRate", "Build Object HP Rate"],
    ["dropItemMaxNum_UNKO", "Drop Item Max Num UNKO"],
    ["buildingNameDisplayCacheTTLSeconds", "Building Name Display Cache TTL Seconds"],
    ["bDisplayPvPItemNumOnWorldMap_BaseCamp", "Display Pv P Item Num On World Map Base Camp"],
  ])("labels %s as %s", (key, label) => expect(settingLabel(key)).toBe(label));

  it.each([
    ["Item", { value: "None", label: "None" }, 4],
    ["Custom", { value: "Custom", label: "Custom (current value)" }, 5],
    [" ", { value: "", label: "Select a value" }, 5],
  ])("offers the death penalty %j beside the known ones", (current, first, count) => {
    const options = selectOptionsWithCurrent("deathPenalty", current);
    expect(options[0]).toEqual(first);
    expect(options).toHaveLength(count);
  });
});

describe("reading a document's values", () => {
  it.each([[null], [undefined], [0], ["text"], [[1]], [{}], [{ unknownKey: 1 }]])(
    "gives the defaults for %j",
    (values) => {
      expect(normalizeGameSettings(values)).toEqual(defaultGameSettings());
    },
  );

  it.each([
    ["publicPort", 0, 0],
    ["publicPort", " 9000 ", 9000],
    ["publicPort", "", 8211],
    ["publicPort", "abc", 8211],
    ["publicPort", true, 8211],
    ["expRate", "Infinity", 1],
    ["expRate", 1.23456789, 1.23456789],
    ["serverName", "", ""],
    ["region", 5, ""],
    ["bIsPvP", "TRUE", true],
    ["rconEnabled", false, false],
    ["rconEnabled", " true", false],
    ["rconEnabled", 0, true],
  ])("reads %s of %j as %j", (key, member, expected) => {
    expect(normalizeGameSettings({ [key]: member })).toEqual({ ...defaultGameSettings(), [key]: expected });
  });

  it.each([
    [{ keepAlive: "True", gracefulShutdownWaitSeconds: "5000", other: 1 }, true, 5000],
    [{ keepAlive: 1, gracefulShutdownWaitSeconds: "abc" }, false, 30],
    [{ gracefulShutdownWaitSeconds: 0 }, false, 0],
  ])("reads the TARN server's own %j", (values, keepAlive, gracefulShutdownWaitSeconds) => {
    expect(normalizeManagedServerSettings(values)).toEqual({ keepAlive, gracefulShutdownWaitSeconds });
  });
});
