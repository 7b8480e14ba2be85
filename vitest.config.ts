import { defineConfig } from "vitest/config";

// Unit tests live next to their modules; the browser and window suites run separately.
export default defineConfig({
  test: {
    include: ["{core,lessons,copytest,companion,settings,profiles,storage,ui,assets,tests/support,scripts}/**/*.test.ts"],
    environment: "node",
    pool: "threads",
    maxWorkers: 2,
  },
});
