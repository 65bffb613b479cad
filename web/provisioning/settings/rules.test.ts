import { expect, it } from "vitest";
import { defaultGameSettings } from "../catalogue/values";
import { snapshotWith } from "../testRecords";
import { launchArgumentsPreview } from "./launchArguments";
import { settingsUnavailableMessage, validateGameSettings, validateManagedServerSettings } from "./rules";

it.each([
  [true, "  ", false],
  [true, "secret", true],
  [false, "", true],
])("with the REST API %s, the admin password %j passes: %s", (restApiEnabled, adminPassword, passes) => {
  expect(validateGameSettings({ ...defaultGameSettings(), restApiEnabled, adminPassword }) === null).toBe(passes);
});

it("allows a shutdown wait of 0 to 3600 seconds", () => {
  const passes = (gracefulShutdownWaitSeconds: number) =>
    validateManagedServerSettings({ keepAlive: false, gracefulShutdownWaitSeconds }) === null;
  expect([-1, 0, 3600, 3601].map(passes)).toEqual([false, true, true, false]);
});

it.each([
  [" Not readable ", "Missing", "Not readable"],
  [" ", " Missing ", "Missing."],
  [null, "Missing.", "Missing."],
  [null, " ", "Server settings are not available yet."],
])("explains unavailable settings with the detail %j and the summary %j", (detail, summary, message) => {
  const capabilities = { settingsFile: { status: "unavailable", summary, detail } };
  expect(settingsUnavailableMessage(snapshotWith({ capabilities }))).toBe(message);
});

it("previews the lobby flag, the port and then one argument for each line that holds one", () => {
  expect(launchArgumentsPreview({ derivedPublicPort: 8211 }, { publicLobby: true }, " -a b \r\n\r\n-c")).toEqual([
    "-publiclobby",
    "-port=8211",
    "-a b",
    "-c",
  ]);
  expect(launchArgumentsPreview({ derivedPublicPort: null }, { publicLobby: false }, "")).toEqual([]);
});
