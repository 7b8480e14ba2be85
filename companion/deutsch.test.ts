import { readdirSync, readFileSync } from "node:fs";
import { join, relative } from "node:path";
import { describe, expect, it } from "vitest";

// Every text a child or a parent reads comes from these folders: the sayings, the lessons'
// words and sentences, the copy texts, the settings with the privacy statement, the children's
// chooser and the page.
const WURZEL = join(import.meta.dirname, "..");
const ORDNER = ["companion", "lessons", "copytest", "settings", "profiles", "ui"];

function quellen(ordner: string): string[] {
  return readdirSync(ordner, { withFileTypes: true }).flatMap((e) => {
    const pfad = join(ordner, e.name);
    if (e.isDirectory()) return quellen(pfad);
    return /\.(ts|html)$/.test(e.name) && !e.name.endsWith(".test.ts") ? [pfad] : [];
  });
}

const DATEIEN = ORDNER.flatMap((ordner) => quellen(join(WURZEL, ordner))).map((pfad) => ({
  pfad: relative(WURZEL, pfad),
  text: readFileSync(pfad, "utf8"),
}));

// Wordings that were wrong or untrue, each with what stands in its place now.
const FALSCH: readonly (readonly [RegExp, string])[] = [
  [/vor (das|die) /, "dative after vor: vor dem a, vor der Leertaste"],
  [/"d(ie|as) (Leertaste|Enter-Taste|Tab-Taste)"|"das " \+/, "key words follow vor in the dative"],
  [/„[^“"\n]*"|\\u201E" \+ [^;]*'"'/, "a German quote closes with “"],
  [/ruhig flotter\./, "Trau dich ruhig, flotter zu tippen."],
  [/: so redet/, "a full sentence after a colon starts with a capital"],
  [/Beim festen Land/, "An Land"],
  [/Stenografenbunds\b/, "one form: Stenografenbundes"],
  [/Unterlängen/, "unten beschwerte Buchstaben, für LRS"],
  [/\b(kuehl|strasse)\b/, "standard spelling only"],
  [/Spieler wechseln/, "Kind wechseln"],
  [/hochladen|lade eine Textdatei hoch/, "aus einer Datei: nothing is sent anywhere"],
  [/ist fertig/, "Esc beendet"],
  [/Strukturgruppen/, "no jargon a child cannot follow"],
  [/Alles auf Norm/, "Alles zurücksetzen"],
  [/aus Word|Magic Keyboard/, "no product names of other makers"],
  [/alles ansehen/, "say where the data can be seen"],
  [/Noch mal, und diesmal richtig/, "a run that was only too short"],
  [/Jetzt wird's ernst\. Die Zeit läuft/, "the time starts with the button"],
  [/"Durchgänge?"/, "the sheet counts texts: Text 1 von 3"],
];

describe("German in the catalogs and on the page", () => {
  it("finds the files it reads", () => {
    expect(DATEIEN.map((d) => d.pfad)).toEqual(
      expect.arrayContaining([
        "companion/sprueche.ts",
        "lessons/woerter.ts",
        "copytest/vorlagen.ts",
        "settings/datenschutz.dom.ts",
        "ui/index.html",
        "ui/wahl/wahl.dom.ts",
      ]),
    );
  });

  it.each(FALSCH)("has no %s (%s)", (muster) => {
    const fundstellen = DATEIEN.flatMap(({ pfad, text }) =>
      text.split("\n").flatMap((zeile, i) => (muster.test(zeile) ? [pfad + ":" + (i + 1) + ": " + zeile.trim()] : [])),
    );
    expect(fundstellen).toEqual([]);
  });
});
