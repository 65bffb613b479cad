import { fileURLToPath } from "node:url";
import { defineConfig, type Plugin, type Rollup, type UserConfig } from "vite";

/**
 * The page is written against React's interface and its types, and runs on Preact's implementation of it: react-dom
 * alone was 190 KB of the first chunk, read and run before anything could be drawn, where Preact is 20 KB.
 */
export const preactForReact = {
  oxc: { jsx: { runtime: "automatic", importSource: "preact" } },
  resolve: {
    alias: [
      { find: /^react-dom\/client$/, replacement: "preact/compat/client" },
      { find: /^react-dom\/server$/, replacement: "preact/compat/server" },
      { find: /^react-dom$/, replacement: "preact/compat" },
      { find: /^react$/, replacement: fileURLToPath(new URL("web/shell/reactOnPreact.ts", import.meta.url)) },
    ],
  },
} satisfies UserConfig;

/**
 * The entry page links one sheet, which the first screen is drawn with: the rules of the entry and of the first
 * chunk, `boot`, with the chunks that it imports, in the order in which the chunks' own sheets would have come. A page
 * loaded later brings the rest with its chunk, and the first screen does not wait for the browser to read them. The
 * sheet keeps the name that Vite gave it, whose hash is of the entry's rules alone: the page is served out of the
 * executable, and nothing caches a file by its name.
 */
const firstScreenSheet: Plugin = {
  name: "first-screen-sheet",
  enforce: "post",
  generateBundle(_, bundle) {
    const chunks = Object.values(bundle).filter((file): file is Rollup.OutputChunk => file.type === "chunk");
    const entry = chunks.find((chunk) => chunk.isEntry);
    const boot = chunks.find((chunk) => chunk.name === "boot");
    const sheetName = entry && [...(entry.viteMetadata?.importedCss ?? [])][0];
    const sheet = sheetName ? bundle[sheetName] : undefined;
    if (!entry || !boot || sheet?.type !== "asset")
      throw new Error("The entry has no style sheet, or there is no boot chunk.");

    const folded = new Set<string>([entry.fileName]);
    const fold = (chunk: Rollup.OutputChunk) => {
      if (folded.has(chunk.fileName)) return;
      folded.add(chunk.fileName);
      for (const name of chunk.imports) {
        const imported = bundle[name];
        if (imported?.type === "chunk") fold(imported);
      }
      const css = chunk.viteMetadata?.importedCss;
      for (const name of css ?? []) {
        const part = bundle[name];
        if (part?.type !== "asset") continue;
        sheet.source = `${sheet.source}${part.source}`;
        delete bundle[name];
      }
      css?.clear();
    };
    fold(boot);
  },
};

/**
 * Each icon module of the kit hands its drawing to the kit's factory, whose icons redo at every render what depends
 * only on the icon. `web/shell/lucideIcons.ts` makes the same `svg` and does that once; the unit tests hold the two
 * to the same markup.
 */
const iconFactory: Plugin = {
  name: "icon-factory",
  enforce: "pre",
  resolveId(source, importer) {
    if (source === "../createLucideIcon.mjs" && importer?.includes("/node_modules/lucide-react/"))
      return fileURLToPath(new URL("web/shell/lucideIcons.ts", import.meta.url));
  },
};

export default defineConfig({
  ...preactForReact,
  plugins: [iconFactory, firstScreenSheet],
  root: "web",
  cacheDir: "../.cache/vite",
  css: {
    postcss: {
      plugins: [
        {
          // WebKit reads WOFF2, so the WOFF copy that each font face also names would be packaged for nothing.
          postcssPlugin: "woff2-only",
          AtRule: {
            "font-face"(face) {
              face.walkDecls("src", (source) => {
                source.value = source.value.replace(/,\s*url\([^)]*\.woff\)\s*format\(["']woff["']\)/g, "");
              });
            },
          },
        },
      ],
    },
  },
  server: { host: "127.0.0.1", port: 1420, strictPort: true },
  // The page is served out of the executable, so the size of its script costs no download.
  build: {
    outDir: "../dist",
    emptyOutDir: true,
    chunkSizeWarningLimit: 2000,
    // Without a memory cache, a chunk read ahead by a preload link would be read once more by its import.
    modulePreload: false,
    rollupOptions: {
      // WebKit reads a script that is all ASCII straight from its bytes. One other character, such as an ellipsis in a
      // text, makes it keep a second copy of the whole chunk, decoded to two bytes a character, for as long as the page
      // is open.
      output: { charset: "ascii" },
      // The icons mark their modules "use client", for servers that render components; the page is rendered only here.
      onwarn(warning, warn) {
        if (warning.code !== "MODULE_LEVEL_DIRECTIVE") warn(warning);
      },
    },
  },
});
