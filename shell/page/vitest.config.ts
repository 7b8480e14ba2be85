import { resolve } from "node:path";
import { defineConfig } from "vitest/config";

// The unit tests of the page-side bridge and of the store client (storage/store.ts) that
// talks to it; the cache stays in the project's own node_modules.
export default defineConfig({
  root: resolve(import.meta.dirname, "../.."),
  cacheDir: resolve(import.meta.dirname, "../../node_modules/.vite"),
  test: {
    include: ["storage/store.test.ts", "shell/page/bruecke.test.ts"],
    environment: "node",
  },
});
