import fc from "fast-check";
import { describe, expect, it } from "vitest";
import type { Anschlag } from "../core/index.js";
import { bewerten, noteFuer } from "./bewertung.js";
import { abschriftErgebnis, fehlerprozentText, notenText } from "./ergebnis.js";
import { NORM_SKALA, REALSCHUL_SKALA, vorgabeRegeln } from "./regeln.js";

function richtig(anzahl: number): Anschlag[] {
  return Array.from({ length: anzahl }, () => ({ zeichen: "a", erwartet: "a", richtig: true }));
}

// A copy of `anschlaege` keystrokes whose first `fehler` records are missed spaces, each one
// counted error, ahead of the exempt last records.
function mitFehlern(anschlaege: number, fehler: number): Anschlag[] {
  const falsch = Array.from({ length: fehler }, () => ({ zeichen: "x", erwartet: " ", richtig: false }));
  return [...falsch, ...richtig(anschlaege - fehler)];
}

// The shown percentage read back as hundredths, to compare shown values as numbers.
const hundertstel = (text: string): number => Number(text.replace(" %", "").replace(",", ""));

describe("score texts", () => {
  it.each([
    [0.5, "0,50 %"],
    [0, "0,00 %"],
    [1 / 3, "0,34 %"],
    [12.5, "12,50 %"],
    [100, "100,00 %"],
    // Rounded up, so a value over a limit never shows as the limit.
    [0.502, "0,51 %"],
    [0.075, "0,08 %"],
    [0.5000001, "0,51 %"],
    [(5 * 100) / 996, "0,51 %"],
    // Binary noise is no reason to round up: 11 in 1,000 is 1.1000000000000001 in binary.
    [(11 * 100) / 1000, "1,10 %"],
    [0.57, "0,57 %"],
    [(10 * 100) / 2000, "0,50 %"],
  ])("fehlerprozentText(%f) is %j", (prozent, text) => {
    expect(fehlerprozentText(prozent)).toBe(text);
  });

  it.each([
    ["norm", NORM_SKALA()],
    ["realschule", REALSCHUL_SKALA()],
  ])("never shows a result of a worse grade as equal to a better grade's limit (%s)", (_, skala) => {
    fc.assert(
      fc.property(fc.integer({ min: 1, max: 200000 }), fc.integer({ min: 0, max: 2000 }), (anschlaege, fehler) => {
        const prozent = (fehler * 100) / anschlaege;
        const note = noteFuer(prozent, skala);
        const gezeigt = hundertstel(fehlerprozentText(prozent));
        for (const stufe of skala) {
          const grenze = hundertstel(fehlerprozentText(stufe.bis));
          // Earning a row's grade shows no more than its limit; missing it shows more.
          if (stufe.bis >= prozent) expect(gezeigt).toBeLessThanOrEqual(grenze);
          else expect(gezeigt).toBeGreaterThan(grenze);
        }
        expect(note === null).toBe(prozent > 0.5);
      }),
    );
  });

  it("names a grade with its name in parentheses, or the error limit", () => {
    expect(notenText(NORM_SKALA()[0])).toBe("1 (sehr gut)");
    expect(notenText(null)).toBe("über der Fehlergrenze");
  });
});

describe("abschriftErgebnis", () => {
  const regeln = vorgabeRegeln();

  it("shows a passed copy with its grade, values in order", () => {
    const b = bewerten(richtig(700), 600000, regeln);
    expect(abschriftErgebnis(b, regeln)).toEqual({
      titel: "Abschrift fertig",
      satz: "Bestanden mit Note 1 (sehr gut).",
      grund: "0,00 % Fehler, erlaubt sind 0,50 %",
      werte: [
        { wert: "700", name: "Anschläge" },
        { wert: "70", name: "Anschläge/min" },
        { wert: "0", name: "Fehler" },
        { wert: "0,00 %", name: "Fehlerprozent" },
      ],
    });
  });

  it("shows a copy with too few keystrokes and the grade it would have had", () => {
    const e = abschriftErgebnis(bewerten(richtig(5), 600000, regeln), regeln);
    expect([e.titel, e.satz, e.grund]).toEqual([
      "Abschrift fertig",
      "Sauber geschrieben, aber zu wenig: 5 von 600 Anschlägen.",
      "Note wäre 1 (sehr gut) gewesen",
    ]);
  });

  it("shows a copy over the limit against the limit of the rules' scale", () => {
    const ohneSkala = { ...regeln, skala: [] };
    const e = abschriftErgebnis(bewerten(richtig(700), 600000, ohneSkala), ohneSkala);
    expect([e.titel, e.satz, e.grund]).toEqual([
      "Abschrift fertig",
      "Über der Fehlergrenze. Nächstes Mal langsamer — Fehler kosten mehr, als Tempo bringt.",
      "0,00 % Fehler, erlaubt sind 0,50 %",
    ]);
  });

  it("shows a copy just over the limit above the limit, one exactly at it as passed", () => {
    const knapp = abschriftErgebnis(bewerten(mitFehlern(996, 5), 600000, regeln), regeln);
    expect([knapp.satz, knapp.grund, knapp.werte[3]?.wert]).toEqual([
      "Über der Fehlergrenze. Nächstes Mal langsamer — Fehler kosten mehr, als Tempo bringt.",
      "0,51 % Fehler, erlaubt sind 0,50 %",
      "0,51 %",
    ]);
    const genau = abschriftErgebnis(bewerten(mitFehlern(2000, 10), 600000, regeln), regeln);
    expect([genau.satz, genau.grund]).toEqual(["Bestanden mit Note 4 (ausreichend).", "0,50 % Fehler, erlaubt sind 0,50 %"]);
  });

  it("shows an aborted copy as aborted whatever its score", () => {
    const b = bewerten(richtig(700), 65900, regeln);
    const e = abschriftErgebnis(b, { ...regeln, dauerMinuten: 15 }, 65900);
    expect([e.titel, e.satz, e.grund]).toEqual([
      "Abgebrochen",
      "Abgebrochen — das zählt nicht als Abschrift.",
      "nach 1:05 von 15:00 Minuten",
    ]);
    expect(e.werte[0]?.wert).toBe("700");
  });

  it("shows no speed for a copy aborted within two seconds", () => {
    const kurz = abschriftErgebnis(bewerten(richtig(2), 10, regeln), regeln, 10);
    expect(kurz.werte[1]).toEqual({ wert: "–", name: "Anschläge/min" });
    const lang = abschriftErgebnis(bewerten(richtig(100), 60000, regeln), regeln, 60000);
    expect(lang.werte[1]?.wert).toBe("100");
  });
});
