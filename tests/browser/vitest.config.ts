import { resolve } from "node:path";
import { defineConfig } from "vitest/config";

// The document in headless Chromium: one browser per file, files one after another.
export default defineConfig({
  cacheDir: resolve(import.meta.dirname, "../../node_modules/.vite-browser"),
  test: {
    root: import.meta.dirname,
    include: ["*.browser.ts"],
    environment: "node",
    fileParallelism: false,
    testTimeout: 30_000,
    hookTimeout: 60_000,
  },
});
