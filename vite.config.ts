import react from "@vitejs/plugin-react";
import { defineConfig } from "vite";

export default defineConfig({
  root: "web",
  cacheDir: "../.cache/vite",
  plugins: [react()],
  server: { host: "127.0.0.1", port: 1420, strictPort: true },
  // The page is served out of the executable, so the size of its script costs no download.
  build: { outDir: "../dist", emptyOutDir: true, chunkSizeWarningLimit: 2000 },
});
