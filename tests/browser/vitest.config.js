import { defineConfig } from "vitest/config";
export default defineConfig({
    test: {
        root: import.meta.dirname,
        include: ["*.browser.ts"],
        environment: "node",
        fileParallelism: false,
        testTimeout: 30_000,
        hookTimeout: 60_000,
    },
});
