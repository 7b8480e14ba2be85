// Every fixed text a child can see is in the built document: the sayings, the lessons with
// their sentences, and the copy texts with their titles.
import { readdirSync, readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { describe, expect, it } from "vitest";
import { ALLE_SPRUECHE } from "../../companion/index.js";
import { VORLAGEN } from "../../copytest/index.js";
import { LEKTIONEN, SATZGRUPPEN } from "../../lessons/index.js";

const dist = resolve(process.env.KLACKERLO_DIST ?? join(import.meta.dirname, "../../dist"));
const skripte = readdirSync(join(dist, "assets"))
  .filter((name) => name.endsWith(".js"))
  .map((name) => readFileSync(join(dist, "assets", name), "utf8"))
  .join("\n");

// The bundler writes texts as template literals or quoted strings; both escape a few characters.
function woertlich(text: string): boolean {
  const vorlage = text.replaceAll("\\", "\\\\").replaceAll("`", "\\`").replaceAll("${", "\\${");
  return [text, vorlage, JSON.stringify(text).slice(1, -1)].some((form) => skripte.includes(form));
}

// A line made from pieces (the finger lines name their finger) is there when all its words are.
function gebaut(text: string): boolean {
  return woertlich(text) || text.split(/[\s.,!?;:—"„“]+/u).every((wort) => wort === "" || skripte.includes(wort));
}

describe("the built document", () => {
  const texte: [string, string][] = [
    ...ALLE_SPRUECHE.map((s): [string, string] => [s.id, s.text]),
    ...LEKTIONEN.map((l): [string, string] => [l.id, l.name]),
    ...SATZGRUPPEN.flatMap((g) => g.stuecke.map((s): [string, string] => ["satz", s])),
    ...VORLAGEN.flatMap((v): [string, string][] => [
      [v.id, v.titel],
      [v.id, v.text],
    ]),
  ];

  it("holds every saying, lesson, sentence and copy text", () => {
    expect(texte.length).toBeGreaterThan(100);
    expect(texte.filter(([, text]) => !gebaut(text))).toEqual([]);
  });
});
