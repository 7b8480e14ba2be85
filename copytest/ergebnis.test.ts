import { describe, expect, it } from "vitest";
import type { Anschlag } from "../core/index.js";
import { bewerten } from "./bewertung.js";
import { abschriftErgebnis, fehlerprozentText, notenText } from "./ergebnis.js";
import { NORM_SKALA, vorgabeRegeln } from "./regeln.js";

function richtig(anzahl: number): Anschlag[] {
  return Array.from({ length: anzahl }, () => ({ zeichen: "a", erwartet: "a", richtig: true }));
}

describe("score texts", () => {
  it.each([
    [0.5, "0,50 %"],
    [0, "0,00 %"],
    [1 / 3, "0,33 %"],
    [12.5, "12,50 %"],
    [100, "100,00 %"],
  ])("fehlerprozentText(%f) is %j", (prozent, text) => {
    expect(fehlerprozentText(prozent)).toBe(text);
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
      "Über der Fehlergrenze. Nächstes Mal langsamer — Fehler kosten mehr als Tempo bringt.",
      "0,00 % Fehler, erlaubt sind 0,50 %",
    ]);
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
});
