import { resolve } from "node:path";

const projectRoot = resolve(import.meta.dirname, "../..");

/** The path of a native program, in the build that `TARN_BUILD_DIR` names. */
export const builtProgram = (name: string) => resolve(projectRoot, process.env.TARN_BUILD_DIR ?? "build/release", name);

/** The environment that preloads a library of the build into a native program. */
export const preloading = (library: string) => ({
  LD_PRELOAD: builtProgram(library),
  // The sanitizers' runtime would otherwise insist on being loaded first.
  ASAN_OPTIONS: [process.env.ASAN_OPTIONS, "verify_asan_link_order=0"].filter(Boolean).join(":"),
});
