import { beforeEach, describe, expect, it } from "vitest";
import type { Messwerte } from "../core/index.js";
import {
  anzahlText,
  begruessung,
  bereichRueckmeldung,
  freiRueckmeldung,
  geschafftRueckmeldung,
  laufRueckmeldung,
} from "./rueckmeldung.js";
import { LAUF_SPRUECHE } from "./sprueche.js";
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

describe("laufRueckmeldung", () => {
  beforeEach(spruchGedaechtnisLeeren);

  it.each([
    ["29 keystrokes are too short even above the record", werte(29, 0, 200), [], 95, "lauf-kurz"],
    ["95.4 rounds to the record and is none", werte(200, 0, 95.4), [], 95, "lauf-sauber"],
    ["95.5 beats a record of 95", werte(200, 0, 95.5), [], 95, "lauf-rekord"],
    ["a record wins over 50 % accuracy", werte(200, 100, 120), [], 95, "lauf-rekord"],
    ["no stored record is never beaten", werte(200, 0, 300), [], null, "lauf-sauber"],
    ["accuracy below 0.9 is many misses", werte(200, 21, 90), [], 95, "lauf-fehler"],
    ["accuracy of exactly 0.9 is not", werte(200, 20, 90), [], 95, "lauf-rund"],
    ["a finger above 0.08 is named", werte(200, 2, 90), [{ finger: "ringL", quote: 0.09 }], 95, "finger-ring-links"],
    ["many misses come before a finger", werte(200, 21, 90), [{ finger: "ringL", quote: 0.2 }], 95, "lauf-fehler"],
    ["a finger at exactly 0.08 is not", werte(200, 4, 90), [{ finger: "ringL", quote: 2 / 25 }], 95, "lauf-sauber"],
    ["accuracy of exactly 0.98 is clean", werte(50, 1, 90), [], 95, "lauf-sauber"],
    ["below 0.98 is just ordinary", werte(200, 5, 98), [], 120, "lauf-rund"],
  ] as const)("%s", (_fall, w, schwaechen, rekord, erwartet) => {
    expect(familie(laufRueckmeldung(w, schwaechen, rekord, null0).id)).toBe(erwartet);
  });

  it("gives the numbers behind each choice", () => {
    const grund = (w: Messwerte, s: { finger: "ringL"; quote: number }[], r: number | null) =>
      laufRueckmeldung(w, s, r, null0).grund;
    expect(grund(werte(29, 0, 10), [], null)).toBe("zu wenige Anschläge für eine Auswertung");
    expect(grund(werte(200, 0, 95.5), [], 95)).toBe("96 Anschläge/min — vorher 95");
    expect(grund(werte(200, 40, 90), [], null)).toBe("40 Fehler bei 200 Anschlägen");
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
    const antwort = laufRueckmeldung(werte(200, 0, 100), [], 90, null0);
    expect(antwort).toMatchObject({ id: "lauf-rekord-1", satz: LAUF_SPRUECHE.rekord[0]?.text });
  });
});

describe("geschafftRueckmeldung", () => {
  it("names the lesson in German quotes with speed and accuracy", () => {
    const antwort = geschafftRueckmeldung({ name: "e und i" }, werte(200, 2, 101.5), null0);
    expect(antwort.id).toBe("lektion-fertig-1");
    expect(antwort.grund).toBe("\u201Ee und i\u0022 — 102 Anschläge/min bei 99,0 % richtig");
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
    expect(grund(12, 0, 50, null, null, null, null0)).toBe("12 Anschläge sind noch zu wenig");
    expect(grund(100, 0, 120, null, zeichen(" ", 400.4), 200.2, null0)).toBe("vor die Leertaste: 400 ms statt 200 ms");
    expect(grund(100, 0, 120, null, zeichen("ö", 650), 300, null0)).toBe("vor das ö: 650 ms statt 300 ms");
    // Keys that type no visible character are named by their label on the keyboard.
    expect(grund(100, 0, 120, null, zeichen("\n", 900), 300, null0)).toBe("vor die Enter-Taste: 900 ms statt 300 ms");
    expect(grund(100, 0, 120, null, zeichen("\t", 900), 300, null0)).toBe("vor die Tab-Taste: 900 ms statt 300 ms");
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
    [1, "gruss-wieder", "1 Anschläge bisher geübt"],
    [499, "gruss-wieder", "499 Anschläge bisher geübt"],
    [500, "gruss-viel", "500 Anschläge bisher geübt"],
  ])("greets after %i keystrokes", (n, erwartet, grund) => {
    const antwort = begruessung(n, null0);
    expect(familie(antwort.id)).toBe(erwartet);
    expect(antwort.grund).toBe(grund);
  });
});

describe("anzahlText", () => {
  it.each([
    [0, "0 Rücktasten"],
    [1, "1 Rücktaste"],
    [2, "2 Rücktasten"],
  ])("writes %i", (n, text) => {
    expect(anzahlText(n, "Rücktaste", "Rücktasten")).toBe(text);
  });
});
