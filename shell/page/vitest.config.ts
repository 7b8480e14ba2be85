import { defineConfig } from "vitest/config";

// The unit tests of the page-side store client.
export default defineConfig({
  root: import.meta.dirname,
  test: {
    include: ["**/*.test.ts"],
    environment: "node",
  },
});
