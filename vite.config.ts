import { resolve } from "node:path";
import { defineConfig } from "vite";

const wurzel = import.meta.dirname;

// The document: ui/index.html at the root of dist/, hashed modules and styles under
// dist/assets/, and the media of assets/public/ copied to the root as they are. The practice
// screen's chunk is imported without a preload link: the program's web view keeps no memory
// cache, so a preloaded module is fetched and compiled a second time when it is imported.
export default defineConfig({
  root: resolve(wurzel, "ui"),
  base: "/",
  publicDir: resolve(wurzel, "assets/public"),
  build: {
    outDir: resolve(wurzel, "dist"),
    emptyOutDir: true,
    assetsDir: "assets",
    target: "es2022",
    modulePreload: false,
    reportCompressedSize: false,
  },
});
