import type { JobSummary, ServerSnapshotResponse } from "../bridge";

// Records for this feature's unit tests, holding only the members that its rules read.

type Members<Whole> = { [Key in keyof Whole]?: Partial<Whole[Key]> };

export const snapshotWith = (members: Members<ServerSnapshotResponse> = {}) =>
  ({
    server: { installMode: "install_new" },
    managedPaths: { installRoot: "D:\\Pal", steamCmdRoot: "D:\\Steam" },
    managedPathStatus: null,
    ue4ss: { supportStatus: "supported", installState: "not_installed", summary: "UE4SS is not installed." },
    readiness: {},
    capabilities: {},
    ...members,
  }) as ServerSnapshotResponse;

export const jobWith = (members: Partial<JobSummary>) =>
  ({ kind: "install", state: "running", phase: "downloading", progressPercent: null, ...members }) as JobSummary;
