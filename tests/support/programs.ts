import { resolve } from "node:path";

const projectRoot = resolve(import.meta.dirname, "../..");

/** The path of a native program, in the build that `TARN_BUILD_DIR` names. */
export const builtProgram = (name: string) => resolve(projectRoot, process.env.TARN_BUILD_DIR ?? "build/release", name);
