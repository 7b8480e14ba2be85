import { beforeEach, describe, expect, it } from "vitest";
import type { Messwerte } from "../core/index.js";
import type { Lektionsziel } from "../lessons/index.js";
import {
  type FingerQuote,
  anzahlText,
  begruessung,
  bereichRueckmeldung,
  freiRueckmeldung,
  geschafftRueckmeldung,
  laufRueckmeldung,
} from "./rueckmeldung.js";
import { LAUF_SPRUECHE } from "./sprueche.js";
import { wachstumSatz } from "./wachstum.js";
import { spruchGedaechtnisLeeren } from "./waehlen.js";

const null0 = () => 0;

function werte(gesamt: number, fehler: number, apm: number): Messwerte {
  const richtig = Math.max(0, gesamt - fehler);
  return { gesamt, fehler, richtig, apm, nettoApm: apm, sekunden: 60, genauigkeit: gesamt > 0 ? richtig / gesamt : 1 };
}

/** The topic behind an answer, read back from the id family of its line. */
function familie(id: string): string {
  return id.replace(/-\d+$/, "");
}

// A lesson goal of 100 keystrokes per minute at 97 % accuracy, the catalog's accuracy.
const ZIEL: Lektionsziel = { apm: 100, genauigkeit: 0.97 };

function lauf(w: Messwerte, schwaechen: readonly FingerQuote[], rekord: number | null, ziel = ZIEL) {
  return laufRueckmeldung(w, schwaechen, rekord, ziel, null0);
}

describe("laufRueckmeldung", () => {
  beforeEach(spruchGedaechtnisLeeren);

  it.each([
    ["29 keystrokes are too short even above the record", werte(29, 0, 200), [], 95, "lauf-kurz"],
    ["95.4 rounds to the record and is none", werte(200, 0, 95.4), [], 95, "lauf-sauber"],
    ["95.5 beats a record of 95", werte(200, 0, 95.5), [], 95, "lauf-rekord"],
    // The sloppy fast series: far above the record, but every third key wrong.
    ["misses come before the record", werte(427, 130, 329), [], 250, "lauf-fehler"],
    ["a faster run below the goal's accuracy is no record", werte(200, 8, 120), [], 95, "lauf-rund"],
    ["a faster run at exactly the goal's accuracy is one", werte(200, 6, 120), [], 95, "lauf-rekord"],
    ["no stored record is never beaten", werte(200, 0, 300), [], null, "lauf-sauber"],
    ["accuracy below 0.9 above the goal's speed is too fast", werte(200, 21, 120), [], 95, "lauf-fehler"],
    ["accuracy below 0.9 at the goal's speed is about hitting only", werte(200, 21, 100), [], 95, "lauf-ungenau"],
    ["accuracy below 0.9 of a slow child is about hitting only", werte(200, 60, 40), [], null, "lauf-ungenau"],
    ["accuracy of exactly 0.9 is not", werte(200, 20, 90), [], 95, "lauf-rund"],
    ["a finger above 0.08 is named", werte(200, 2, 90), [{ finger: "ringL", quote: 0.09 }], 95, "finger-ring-links"],
    ["many misses come before a finger", werte(200, 21, 120), [{ finger: "ringL", quote: 0.2 }], 95, "lauf-fehler"],
    ["a finger at exactly 0.08 is not", werte(200, 4, 90), [{ finger: "ringL", quote: 2 / 25 }], 95, "lauf-sauber"],
    ["accuracy of exactly 0.98 is clean", werte(50, 1, 90), [], 95, "lauf-sauber"],
    ["below 0.98 is just ordinary", werte(200, 5, 98), [], 120, "lauf-rund"],
  ] as const)("%s", (_fall, w, schwaechen, rekord, erwartet) => {
    expect(familie(lauf(w, schwaechen, rekord).id)).toBe(erwartet);
  });

  it("tells a finger's misses with a line about missing, never about slowness", () => {
    const ids = [0, 0.5, 0.99].map((z) => {
      spruchGedaechtnisLeeren();
      return laufRueckmeldung(werte(200, 2, 90), [{ finger: "daumen", quote: 0.13 }], null, ZIEL, () => z).satz;
    });
    expect(new Set(ids)).toEqual(
      new Set(["Dein Daumen streikt heute ein bisschen. Den üben wir.", "Dein Daumen trifft heute oft daneben."]),
    );
  });

  it("gives the numbers behind each choice", () => {
    const grund = (w: Messwerte, s: { finger: "ringL"; quote: number }[], r: number | null) => lauf(w, s, r).grund;
    expect(grund(werte(29, 0, 10), [], null)).toBe("zu wenige Anschläge für eine Auswertung");
    expect(grund(werte(200, 0, 95.5), [], 95)).toBe("96 Anschläge/min — vorher 95");
    expect(grund(werte(200, 40, 90), [], null)).toBe("40 Fehler bei 200 Anschlägen");
    expect(grund(werte(200, 40, 190), [], 150)).toBe("40 Fehler bei 200 Anschlägen");
    expect(grund(werte(40, 1, 90), [], null)).toBe("90 Anschläge/min, 1 Fehler bei 40 Anschlägen");
    expect(grund(werte(200, 2, 90), [{ finger: "ringL", quote: 0.125 }], null)).toBe(
      "Ringfinger links: 13 % Fehlgriffe",
    );
    // 29 misses in 200 keystrokes are 14.5 %, which lands a hair below the half in binary.
    expect(grund(werte(200, 2, 90), [{ finger: "ringL", quote: 29 / 200 }], null)).toBe(
      "Ringfinger links: 15 % Fehlgriffe",
    );
    expect(grund(werte(200, 3, 88.6), [], null)).toBe("98,5 % richtig bei 89 Anschlägen/min");
    expect(grund(werte(200, 5, 98), [], null)).toBe("98 Anschläge/min, 5 Fehler bei 200 Anschlägen");
  });

  it("hands out the chosen line with its text", () => {
    const antwort = lauf(werte(200, 0, 100), [], 90);
    expect(antwort).toMatchObject({ id: "lauf-rekord-1", satz: LAUF_SPRUECHE.rekord[0]?.text });
  });
});

describe("geschafftRueckmeldung", () => {
  it("names the lesson in German quotes with speed and accuracy", () => {
    const antwort = geschafftRueckmeldung({ name: "e und i" }, werte(200, 2, 101.5), null0);
    expect(antwort.id).toBe("lektion-fertig-1");
    expect(antwort.grund).toBe("\u201Ee und i\u201C — 102 Anschläge/min bei 99,0 % richtig");
  });
});

describe("freiRueckmeldung", () => {
  beforeEach(spruchGedaechtnisLeeren);

  const finger = (schnittMs: number) => ({ finger: "mittelL" as const, schnittMs });
  const zeichen = (z: string, schnittMs: number) => ({ zeichen: z, schnittMs });

  it.each([
    ["29 keystrokes are too few", 29, 20, null, zeichen("e", 900), 100, "frei-kurz"],
    ["a character above 1.8 × the mean hesitates", 100, 0, null, zeichen("e", 181), 100, "frei-zoegern"],
    ["a character at exactly 1.8 × the mean does not", 100, 0, null, zeichen("e", 180), 100, "frei-rund"],
    ["a finger above 1.4 × the mean is slow", 100, 0, finger(246), zeichen("e", 300), 175, "finger-mittel-links"],
    ["a finger at exactly 1.4 × the mean is not", 100, 0, finger(245), zeichen("e", 300), 175, "frei-rund"],
    ["a hesitation comes before a slow finger", 100, 50, finger(900), zeichen("e", 900), 100, "frei-zoegern"],
    ["a slow finger comes before corrections", 100, 50, finger(900), zeichen("e", 150), 100, "finger-mittel-links"],
    ["3 backspaces in 30 keystrokes are not too many", 30, 3, null, null, 100, "frei-rund"],
    ["4 backspaces in 30 keystrokes are", 30, 4, null, null, 100, "frei-zurueck"],
    ["no overall mean skips the tempo tests", 40, 0, finger(5000), zeichen("e", 5000), null, "frei-rund"],
    ["no overall mean still counts corrections", 40, 10, finger(5000), zeichen("e", 5000), null, "frei-zurueck"],
  ] as const)("%s", (_fall, anschlaege, korrekturen, f, z, schnitt, erwartet) => {
    expect(familie(freiRueckmeldung(anschlaege, korrekturen, 120, f, z, schnitt, null0).id)).toBe(erwartet);
  });

  it("gives the numbers behind each choice", () => {
    const grund = (...args: Parameters<typeof freiRueckmeldung>) => freiRueckmeldung(...args).grund;
    expect(grund(100, 0, 120, null, zeichen(" ", 400.4), 200.2, null0)).toBe("vor der Leertaste: 400 ms statt 200 ms");
    expect(grund(100, 0, 120, null, zeichen("ö", 650), 300, null0)).toBe("vor dem ö: 650 ms statt 300 ms");
    expect(grund(100, 0, 120, null, zeichen("5", 650), 300, null0)).toBe("vor der 5: 650 ms statt 300 ms");
    // Keys that type no visible character are named by their label on the keyboard.
    expect(grund(100, 0, 120, null, zeichen("\n", 900), 300, null0)).toBe("vor der Enter-Taste: 900 ms statt 300 ms");
    expect(grund(100, 0, 120, null, zeichen("\t", 900), 300, null0)).toBe("vor der Tab-Taste: 900 ms statt 300 ms");
    expect(grund(100, 0, 120, finger(512.6), null, 300, null0)).toBe("Mittelfinger links: 513 ms vor jedem Anschlag");
    expect(grund(30, 4, 120, null, null, null, null0)).toBe("4 Rücktasten bei 30 Anschlägen");
    expect(grund(100, 1, 119.5, null, null, null, null0)).toBe("120 Anschläge/min, 1 Rücktaste");
    expect(grund(100, 0, 119.4, null, null, null, null0)).toBe("119 Anschläge/min, 0 Rücktasten");
  });
});

describe("bereichRueckmeldung and begruessung", () => {
  beforeEach(spruchGedaechtnisLeeren);

  it.each([
    ["frei", "bereich-frei", "gemessen wird, wo du zögerst"],
    ["lektion", "bereich-lektion", "gemessen werden Tempo und Treffer"],
    ["abschrift", "bereich-abschrift", "gewertet nach der Wettschreibordnung"],
  ])("answers the area %s", (modus, erwartet, grund) => {
    const antwort = bereichRueckmeldung(modus, null0);
    expect(familie(antwort.id)).toBe(erwartet);
    expect(antwort.grund).toBe(grund);
  });

  it.each([
    [0, "gruss-erst", "erster Besuch"],
    [499, "gruss-wieder", "499 Anschläge bisher geübt"],
    [500, "gruss-viel", "500 Anschläge bisher geübt"],
  ])("greets after %i keystrokes", (n, erwartet, grund) => {
    const antwort = begruessung(n, null0);
    expect(familie(antwort.id)).toBe(erwartet);
    expect(antwort.grund).toBe(grund);
  });
});

describe("counts in the monster's lines", () => {
  beforeEach(spruchGedaechtnisLeeren);

  // Every place that writes a count before a word: one in the singular, more in the plural.
  it.each([
    ["anzahlText", (n: number) => anzahlText(n, "Rücktaste", "Rücktasten"), "1 Rücktaste", "2 Rücktasten"],
    ["too little free typing", (n: number) => freiRueckmeldung(n, 0, 50, null, null, null, null0).grund,
      "1 Anschlag ist noch zu wenig", "2 Anschläge sind noch zu wenig"],
    ["the greeting", (n: number) => begruessung(n, null0).grund, "1 Anschlag bisher geübt", "2 Anschläge bisher geübt"],
    ["free typing's backspaces", (n: number) => freiRueckmeldung(100, n, 100, null, null, null, null0).grund,
      "100 Anschläge/min, 1 Rücktaste", "100 Anschläge/min, 2 Rücktasten"],
    ["a lesson run's misses", (n: number) => lauf(werte(40, n, 90), [], null).grund,
      "90 Anschläge/min, 1 Fehler bei 40 Anschlägen", "90 Anschläge/min, 2 Fehler bei 40 Anschlägen"],
    ["the growth line", (n: number) => wachstumSatz(false, n, true), "Noch 1 Text, dann wächst Mumpel.",
      "Noch 2 Texte, dann wächst Mumpel."],
  ] as const)("%s", (_ort, text, eins, zwei) => {
    expect([text(1), text(2)]).toEqual([eins, zwei]);
  });
});
