// Fails when the document's modules import each other in a circle. It reads every module's
// static, type-only and dynamic imports of relative paths and reports each group of modules
// that reach one another (strongly connected components of the import graph).
import { existsSync, readFileSync, readdirSync, statSync } from "node:fs";
import { dirname, join, relative, resolve } from "node:path";

const WURZEL = resolve(import.meta.dirname, "../..");
const ORDNER = ["core", "lessons", "copytest", "companion", "settings", "profiles", "storage", "ui", "shell/page"];
const IMPORT = /(?:^|[\s;])(?:import|export)\s[^"';]*?from\s*["']([^"']+)["']|import\s*\(\s*["']([^"']+)["']\s*\)|^\s*import\s*["']([^"']+)["']/gm;

function module(ordner: string): string[] {
  if (!existsSync(ordner)) return [];
  return readdirSync(ordner).flatMap((name) => {
    const pfad = join(ordner, name);
    if (statSync(pfad).isDirectory()) return module(pfad);
    return /\.ts$/.test(name) && !/\.(test|d)\.ts$/.test(name) ? [pfad] : [];
  });
}

function aufloesen(von: string, ziel: string): string | null {
  if (!ziel.startsWith(".")) return null;
  const basis = resolve(dirname(von), ziel).replace(/\.js$/, "");
  for (const kandidat of [basis + ".ts", join(basis, "index.ts")]) if (existsSync(kandidat)) return kandidat;
  return null;
}

/** The import graph: each module with the modules it imports. */
export function importgraph(dateien: readonly string[]): Map<string, string[]> {
  const graph = new Map<string, string[]>();
  for (const datei of dateien) {
    const ziele: string[] = [];
    for (const treffer of readFileSync(datei, "utf8").matchAll(IMPORT)) {
      const ziel = aufloesen(datei, treffer[1] ?? treffer[2] ?? treffer[3] ?? "");
      if (ziel != null) ziele.push(ziel);
    }
    graph.set(datei, ziele);
  }
  return graph;
}

/** Every circle: the groups of two or more modules that import one another, and self-imports. */
export function kreise(graph: ReadonlyMap<string, readonly string[]>): string[][] {
  // Tarjan's algorithm, iteratively deep enough for this graph's size.
  let zaehler = 0;
  const index = new Map<string, number>();
  const tiefste = new Map<string, number>();
  const stapel: string[] = [];
  const aufStapel = new Set<string>();
  const gruppen: string[][] = [];
  const besuchen = (knoten: string): void => {
    index.set(knoten, zaehler);
    tiefste.set(knoten, zaehler++);
    stapel.push(knoten);
    aufStapel.add(knoten);
    for (const ziel of graph.get(knoten) ?? []) {
      if (!index.has(ziel)) {
        besuchen(ziel);
        tiefste.set(knoten, Math.min(tiefste.get(knoten)!, tiefste.get(ziel)!));
      } else if (aufStapel.has(ziel)) tiefste.set(knoten, Math.min(tiefste.get(knoten)!, index.get(ziel)!));
    }
    if (tiefste.get(knoten) !== index.get(knoten)) return;
    const gruppe: string[] = [];
    let oben: string | undefined;
    do {
      oben = stapel.pop()!;
      aufStapel.delete(oben);
      gruppe.push(oben);
    } while (oben !== knoten);
    if (gruppe.length > 1 || (graph.get(knoten) ?? []).includes(knoten)) gruppen.push(gruppe.sort());
  };
  for (const knoten of graph.keys()) if (!index.has(knoten)) besuchen(knoten);
  return gruppen;
}

if (process.argv[1] != null && resolve(process.argv[1]) === resolve(import.meta.filename)) {
  const dateien = ORDNER.flatMap((ordner) => module(join(WURZEL, ordner)));
  const gefunden = kreise(importgraph(dateien));
  for (const gruppe of gefunden) console.error("Module im Kreis: " + gruppe.map((d) => relative(WURZEL, d)).join(" ↔ "));
  if (gefunden.length > 0) process.exit(1);
  console.log(dateien.length + " Module ohne Kreis");
}
