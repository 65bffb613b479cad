import { fileURLToPath } from "node:url";
import { defineConfig, type UserConfig } from "vite";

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

export default defineConfig({
  ...preactForReact,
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
  // The page is served out of the executable, so the size of its script costs no download. Its style is one sheet,
  // linked from the entry page and named after it, so that the first screen is drawn once, with all of its rules.
  build: {
    outDir: "../dist",
    emptyOutDir: true,
    chunkSizeWarningLimit: 2000,
    cssCodeSplit: false,
    // Without a memory cache, a chunk read ahead by a preload link would be read once more by its import.
    modulePreload: false,
    rollupOptions: {
      // The icons mark their modules "use client", for servers that render components; the page is rendered only here.
      onwarn(warning, warn) {
        if (warning.code !== "MODULE_LEVEL_DIRECTIVE") warn(warning);
      },
      output: {
        assetFileNames: ({ names }) =>
          names.includes("style.css") ? "assets/index-[hash][extname]" : "assets/[name]-[hash][extname]",
      },
    },
  },
});
