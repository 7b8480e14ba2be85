import { resolve } from "node:path";
import { defineConfig } from "vitest/config";

// The real window under Xvfb: the host's own window tests and the host tests of other
// parts in tests/host/. One file at a time; each starts its own X server.
export default defineConfig({
  root: resolve(import.meta.dirname, "../../.."),
  test: {
    include: ["shell/tests/window/**/*.test.ts", "tests/host/**/*.test.ts"],
    environment: "node",
    fileParallelism: false,
    testTimeout: 60000,
    hookTimeout: 60000,
  },
});
