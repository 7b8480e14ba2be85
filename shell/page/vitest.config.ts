import { resolve } from "node:path";
import { defineConfig } from "vitest/config";

// The unit tests of the page-side store client; the cache stays in the project's own
// node_modules rather than beside the sources.
export default defineConfig({
  root: import.meta.dirname,
  cacheDir: resolve(import.meta.dirname, "../../node_modules/.vite"),
  test: {
    include: ["**/*.test.ts"],
    environment: "node",
  },
});
