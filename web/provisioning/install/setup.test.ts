import { describe, expect, it } from "vitest";
import type { ManagedUE4SSStatus } from "../../bridge";
import { snapshotWith } from "../testRecords";
import {
  fillDraftPathsFromSnapshot,
  keepSetupEdits,
  rootKeys,
  setupDraftFromSnapshot,
  setupInput,
  withRoot,
} from "./draft";
import { ue4ssStatusText } from "./labels";
import { installRootNote, parentFolder, pathInputClass, steamCmdRootNote } from "./paths";
import { installReason, type JobConditions, steamCmdReason, ue4ssReason } from "./reasons";

const snapshot = snapshotWith();
const draft = setupDraftFromSnapshot(snapshot);
const adopting = { ...draft, installMode: "attach_existing" };

describe("the setup draft", () => {
  it("names the installation to adopt, as typed, only when adopting", () => {
    expect(setupInput(withRoot(adopting, "installRoot", " E:\\Old "))).toMatchObject({
      installDraft: { channel: "stable" },
      attachDraft: { installRoot: " E:\\Old " },
    });
    expect(setupInput(draft)).not.toHaveProperty("attachDraft");
  });

  it("fills only the roots that are empty and asked for", () => {
    const edited = withRoot(withRoot(draft, "installRoot", " "), "steamCmdRoot", "E:\\Typed");
    expect(fillDraftPathsFromSnapshot(edited, snapshot, rootKeys).managedPaths).toMatchObject({
      installRoot: "D:\\Pal",
      steamCmdRoot: "E:\\Typed",
    });
    expect(fillDraftPathsFromSnapshot(edited, snapshot, ["steamCmdRoot"])).toBe(edited);
  });

  it("carries edits over to a newer snapshot and takes the rest from it", () => {
    const managedPaths = { installRoot: "F:\\\\Moved", steamCmdRoot: "F:\\Steam", logPath: "F:\\Pal.log" };
    const fresh = setupDraftFromSnapshot(snapshotWith({ managedPaths }));
    const edited = withRoot(withRoot(adopting, "steamCmdRoot", "E:\\Typed"), "installRoot", "E:\\Pal");
    expect(keepSetupEdits(draft, edited, fresh)).toMatchObject({
      draft: {
        installMode: "attach_existing",
        managedPaths: { installRoot: "E:\\Pal", steamCmdRoot: "E:\\Typed", logPath: "F:\\Pal.log" },
      },
      conflicts: ["installRoot", "steamCmdRoot"],
    });
  });
});

describe("the path fields", () => {
  const withStatus = (installRootExists: boolean, steamCmdRootExists: boolean, steamCmdExecutableExists: boolean) =>
    snapshotWith({ managedPathStatus: { installRootExists, steamCmdRootExists, steamCmdExecutableExists } });
  const found = withStatus(true, true, true);

  it.each([
    ["installRoot", " ", found, "Enter the install root.", false],
    ["installRoot", "D:\\Pal", null, "Save settings to validate this install root.", false],
    ["installRoot", "E:\\Pal", found, "Save settings to validate this install root.", false],
    ["installRoot", " D:\\Pal ", found, "Saved and found on disk.", true],
    ["installRoot", "D:\\Pal", snapshot, "Saved, but the install root does not exist yet.", false],
    ["steamCmdRoot", "", found, "Enter the SteamCMD root.", false],
    ["steamCmdRoot", "E:\\Steam", found, "Save settings to validate this SteamCMD root.", false],
    ["steamCmdRoot", "D:\\Steam", found, "Saved and SteamCMD is available.", true],
    [
      "steamCmdRoot",
      "D:\\Steam",
      withStatus(true, true, false),
      "Saved, but the SteamCMD executable is not present yet.",
      false,
    ],
    ["steamCmdRoot", "D:\\Steam", snapshot, "Saved, but the SteamCMD root does not exist yet.", false],
  ] as const)("judges the %s %j (case %#)", (key, path, saved, note, valid) => {
    const edited = withRoot(draft, key, path);
    expect((key === "installRoot" ? installRootNote : steamCmdRootNote)(edited, saved)).toBe(note);
    expect(pathInputClass(edited, saved, key)).toBe(`install-path-input-${valid ? "valid" : "invalid"}`);
  });

  it.each([
    ["C:\\Games\\Server\\Server.exe", "C:\\Games\\Server"],
    ["C:\\Games/Logs\\/", "C:\\Games"],
    ["/Server.exe", "/"],
    ["Server.exe", "Server.exe"],
    ["", ""],
  ])("finds the folder of %j", (path, folder) => expect(parentFolder(path)).toBe(folder));
});

describe("the reasons for a disabled job", () => {
  const ready: JobConditions = {
    draft,
    snapshot,
    sending: false,
    hasCurrentJob: false,
    canRunInstall: true,
    canRunUpdate: false,
  };
  const unsupported = snapshotWith({ ue4ss: { supportStatus: "unsupported", summary: "Windows only." } });

  // Each obstacle is added to those above it, and must outrank them.
  const ladders: [typeof ue4ssReason, [Partial<JobConditions>, string][]][] = [
    [
      installReason,
      [
        [{ snapshot: snapshotWith({ server: { installMode: "attach_existing" } }) }, "switches to Install new"],
        [{ snapshot: null }, "before starting the install"],
        [{ hasCurrentJob: true }, "already running"],
        [{ sending: true }, "already being sent"],
        [{ canRunInstall: false, canRunUpdate: true }, "may not run installs"],
      ],
    ],
    [
      steamCmdReason,
      [
        [{ draft: withRoot(draft, "steamCmdRoot", "E:\\Steam") }, "uses this SteamCMD root"],
        [{ draft: withRoot(draft, "steamCmdRoot", " ") }, "Enter the SteamCMD root"],
        [{ snapshot: null }, "before managing SteamCMD"],
        [{ hasCurrentJob: true }, "already running"],
        [{ sending: true }, "already being sent"],
        [{ canRunInstall: false, canRunUpdate: true }, "may not run installs"],
      ],
    ],
    [
      ue4ssReason,
      [
        [{ snapshot: unsupported, canRunInstall: false, canRunUpdate: true }, "Windows only."],
        [{ draft: withRoot(draft, "installRoot", "E:\\Pal") }, "uses this install root"],
        [{ draft: withRoot(adopting, "installRoot", "E:\\Pal") }, "uses this install mode"],
        [{ snapshot: null }, "before managing UE4SS"],
        [{ hasCurrentJob: true }, "already running"],
        [{ sending: true }, "already being sent"],
        [{ canRunUpdate: false }, "may not manage UE4SS"],
      ],
    ],
  ];

  it.each(ladders)("are ranked by %o", (reason, obstacles) => {
    const conditions = { ...ready };
    expect(reason(conditions)).toBeNull();
    for (const [obstacle, words] of obstacles) expect(reason(Object.assign(conditions, obstacle))).toContain(words);
  });
});

it.each<[Partial<ManagedUE4SSStatus>, string]>([
  [{ managedSourceTag: "v3", managedByTarn: false }, "Installed."],
  [{ managedSourceTag: "" }, "Installed."],
  [{ managedAssetName: "a.zip" }, "Installed. Managed by TARN (a.zip)."],
  [{ lastManagedAt: "lately" }, "Installed. Managed by TARN, last applied lately."],
  [{ managedSourceTag: "v3", managedAssetName: "a.zip" }, "Installed. Managed by TARN (v3 / a.zip)."],
])("words the UE4SS status %j", (members, text) => {
  const { ue4ss } = snapshotWith({ ue4ss: { summary: "Installed.", managedByTarn: true, ...members } });
  expect(ue4ssStatusText(ue4ss)).toBe(text);
});
