import { mkdtempSync, mkdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterEach, describe, expect, it } from "vitest";
import { importgraph, kreise } from "./modulkreise.js";

let ordner: string;

function dateien(inhalt: Record<string, string>): string[] {
  ordner = mkdtempSync(join(tmpdir(), "klackerlo-kreise-"));
  return Object.entries(inhalt).map(([name, text]) => {
    const pfad = join(ordner, name);
    mkdirSync(join(pfad, ".."), { recursive: true });
    writeFileSync(pfad, text);
    return pfad;
  });
}

afterEach(() => rmSync(ordner, { recursive: true, force: true }));

describe("circles of imports", () => {
  it.each([
    ["a type-only import closing the circle through an index", {
      "a/steuerung.ts": 'import { b } from "../b/index.js";\n',
      "b/index.ts": 'export { b } from "./b.js";\n',
      "b/b.ts": 'import type { S } from "../a/steuerung.js";\nexport const b = 1;\n',
    }, 3],
    ["a dynamic import", {
      "x.ts": 'export const x = () => import("./y.js");\n',
      "y.ts": 'import "./x.js";\n',
    }, 2],
  ])("finds %s", (_name, inhalt, groesse) => {
    const gefunden = kreise(importgraph(dateien(inhalt)));
    expect(gefunden.map((g) => g.length)).toEqual([groesse]);
  });

  it("passes a graph where imports only go one way, and ignores packages", () => {
    const liste = dateien({
      "oben.ts": 'import { unten } from "./unten.js";\nimport { x } from "vitest";\n',
      "unten.ts": "export const unten = 1;\n",
    });
    expect(kreise(importgraph(liste))).toEqual([]);
  });
});
