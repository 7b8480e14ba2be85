import js from "@eslint/js";
import globals from "globals";
import tseslint from "typescript-eslint";

export default tseslint.config(
  { ignores: ["dist/", "build/", "node_modules/"] },
  js.configs.recommended,
  ...tseslint.configs.recommended,
  {
    languageOptions: {
      globals: { ...globals.browser, ...globals.node },
    },
    rules: {
      // Data reaches the page as text only.
      "no-restricted-properties": [
        "error",
        { property: "innerHTML", message: "Build nodes with el() and textContent." },
        { property: "outerHTML", message: "Build nodes with el() and textContent." },
        { property: "insertAdjacentHTML", message: "Build nodes with el() and textContent." },
      ],
      "@typescript-eslint/no-unused-vars": ["error", { argsIgnorePattern: "^_", varsIgnorePattern: "^_" }],
      "@typescript-eslint/consistent-type-imports": "error",
      eqeqeq: ["error", "always", { null: "ignore" }],
    },
  },
  {
    // A promise nobody awaits or catches loses its failure: every one is awaited, returned or
    // marked with `void` where dropping it is meant.
    files: ["**/*.ts"],
    languageOptions: { parserOptions: { projectService: true, tsconfigRootDir: import.meta.dirname } },
    rules: { "@typescript-eslint/no-floating-promises": "error" },
  },
);
