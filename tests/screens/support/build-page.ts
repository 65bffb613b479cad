import { build } from "vite";
import { builtPage } from "./host";

/** Into a folder of its own: a native build that runs meanwhile is reading `dist`. */
export default async function buildPage() {
  await build({ logLevel: "warn", build: { outDir: builtPage } });
}
