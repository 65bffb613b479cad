import react from "@vitejs/plugin-react";
import { defineConfig } from "vite";

export default defineConfig({
  root: "web",
  cacheDir: "../.cache/vite",
  plugins: [react()],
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
      output: {
        assetFileNames: ({ names }) =>
          names.includes("style.css") ? "assets/index-[hash][extname]" : "assets/[name]-[hash][extname]",
      },
    },
  },
});
