import fc from "fast-check";
import { describe, expect, it } from "vitest";
import { FINGER_REIHENFOLGE, type Anschlag, Statistik, Tempo } from "./index.js";
import { eintrag, gespeicherterText, karte } from "../tests/support/testjson.js";
import { aktiverSpeicherSetzen } from "../storage/speicher.js";
import { kaputterSpeicher, neuerSpeicher } from "../tests/support/testspeicher.js";

function anschlag(erwartet: string, richtig: boolean): Anschlag {
  return { zeichen: richtig ? erwartet : "#", erwartet, richtig };
}

function buche(statistik: Statistik, erwartet: string, gesamt: number, fehler: number): void {
  for (let i = 0; i < gesamt; i++) statistik.buchen(anschlag(erwartet, i >= fehler));
}

describe("Statistik", () => {
  it("books a capital on the letter's finger, the space on the thumb, a newline on no finger", () => {
    const s = new Statistik();
    s.buchen(anschlag("A", false));
    s.buchen(anschlag(" ", true));
    s.buchen(anschlag("\n", true));
    expect(s.jeZeichen.get("A")).toEqual({ gesamt: 1, fehler: 1 });
    expect(s.jeFinger.get("kleinL")).toEqual({ gesamt: 1, fehler: 1 });
    expect(s.jeFinger.has("kleinR")).toBe(false);
    expect(s.jeFinger.get("daumen")).toEqual({ gesamt: 1, fehler: 0 });
    expect(s.jeZeichen.get("\n")).toEqual({ gesamt: 1, fehler: 0 });
    expect([...s.jeFinger.keys()].sort()).toEqual(["daumen", "kleinL"]);
    expect(s.anschlaegeGesamt).toBe(3);
  });

  it("answers an empty record with empty rankings", () => {
    const s = new Statistik();
    expect(s.schwaechen()).toEqual([]);
    expect(s.schwacheZeichen()).toEqual([]);
    expect(s.anschlaegeGesamt).toBe(0);
  });

  it("ranks fingers from the minimum on, never without a miss, ties in finger order", () => {
    const s = new Statistik();
    buche(s, "p", 20, 2); // kleinR 0.1
    buche(s, "a", 20, 2); // kleinL 0.1
    buche(s, "e", 19, 5); // mittelL, one short of the minimum
    buche(s, "j", 500, 0); // zeigeR, never missed
    buche(s, "k", 100, 5); // mittelR 0.05
    expect(s.schwaechen().map((w) => w.finger)).toEqual(["kleinL", "kleinR", "mittelR"]);
    expect(s.schwaechen(1).map((w) => w.finger)).toEqual(["mittelL", "kleinL", "kleinR", "mittelR"]);
    expect(s.schwaechen(0).some((w) => w.finger === "zeigeR")).toBe(false);
    expect(s.schwaechen()[0]).toEqual({ finger: "kleinL", quote: 0.1, gesamt: 20 });
  });

  it("ranks characters from five keystrokes on, ties in booking order", () => {
    const s = new Statistik();
    buche(s, "x", 5, 1);
    buche(s, "q", 4, 1);
    buche(s, "y", 10, 2);
    buche(s, "m", 5, 3);
    expect(s.schwacheZeichen()).toEqual(["m", "x", "y"]);
    expect(s.schwacheZeichen(2)).toEqual(["m", "x"]);
  });

  it("survives saving and loading with the same answers, digits and quotes among the characters", () => {
    const s = new Statistik();
    buche(s, "Ö", 25, 5);
    // Equal miss rates, so the order of first booking decides; a JavaScript object would put "1" first.
    for (const zeichen of ["a", "1", '"', "\\", "}", "0"]) buche(s, zeichen, 30, 3);
    buche(s, " ", 40, 1);
    expect(s.schwacheZeichen(10)).toEqual(["Ö", "a", "1", '"', "\\", "}", "0", " "]);
    const speicher = neuerSpeicher();
    s.speichern(speicher);
    expect(speicher.daten.get("klackerlo:statistik:v1")).toBe(s.alsJson());
    expect(s.alsJson()).toMatch(/^\{"zeichen":\{"Ö":\{"gesamt":25,"fehler":5\},"a":/);
    const geladen = Statistik.laden(speicher);
    expect(geladen.alsJson()).toBe(s.alsJson());
    expect([...geladen.jeZeichen.keys()]).toEqual([...s.jeZeichen.keys()]);
    expect(geladen.schwaechen()).toEqual(s.schwaechen());
    expect(geladen.schwacheZeichen(10)).toEqual(s.schwacheZeichen(10));
    Statistik.vergessen(speicher);
    expect(speicher.daten.size).toBe(0);
    expect(Statistik.laden(speicher).anschlaegeGesamt).toBe(0);
  });

  it("writes the compact stored form", () => {
    const s = new Statistik();
    buche(s, "a", 12, 1);
    expect(s.alsJson()).toBe('{"zeichen":{"a":{"gesamt":12,"fehler":1}},"finger":{"kleinL":{"gesamt":12,"fehler":1}}}');
  });

  it.each([
    ["not JSON", "{zeichen", 0, 0],
    ["JSON null", "null", 0, 0],
    ["an array", "[1,2]", 0, 0],
    ["null members", '{"zeichen":null,"finger":null}', 0, 0],
    [
      "bad entries among good ones",
      '{"zeichen":{"a":{"gesamt":3,"fehler":1},"b":{"gesamt":-1,"fehler":0},"c":{"gesamt":"3","fehler":0},"d":5},' +
        '"finger":{"kleinL":{"gesamt":3,"fehler":1,"extra":true},"kleinM":{"gesamt":3,"fehler":0},"daumen":[]}}',
      1,
      1,
    ],
  ])("loads %s forgivingly", (_, text, zeichen, finger) => {
    const s = Statistik.ausJson(text);
    expect(s.jeZeichen.size).toBe(zeichen);
    expect(s.jeFinger.size).toBe(finger);
  });

  it.each([
    ["a negative count", { gesamt: 5, fehler: -1 }],
    ["a broken count", { gesamt: 3.5, fehler: 0 }],
    ["a count too big to count on", { gesamt: 2 ** 53, fehler: 0 }],
  ])("drops an entry with %s", (_, zaehlung) => {
    const gespeichert = { zeichen: { a: zaehlung, b: { gesamt: 2, fehler: 1 } }, finger: { kleinL: zaehlung } };
    const s = Statistik.ausJson(JSON.stringify(gespeichert));
    expect([...s.jeZeichen.keys()]).toEqual(["b"]);
    expect(s.jeFinger.size).toBe(0);
  });

  it("swallows storage errors", () => {
    const s = new Statistik();
    buche(s, "a", 1, 0);
    expect(() => s.speichern(kaputterSpeicher)).not.toThrow();
    expect(() => Statistik.vergessen(kaputterSpeicher)).not.toThrow();
    expect(Statistik.laden(kaputterSpeicher).anschlaegeGesamt).toBe(0);
  });
});

describe("Tempo", () => {
  it("books from 0 to 3000 ms, and nothing outside or without an interval", () => {
    const t = new Tempo();
    for (const ms of [3000, 0, 3001, -1, null, undefined, Number.NaN]) t.buchen("e", ms);
    expect(t.jeZeichen.get("e")).toEqual({ anzahl: 2, summeMs: 3000 });
    expect(t.jeFinger.get("mittelL")).toEqual({ anzahl: 2, summeMs: 3000 });
  });

  it("books a capital on its letter's finger and a newline on no finger", () => {
    const t = new Tempo();
    t.buchen("A", 200);
    t.buchen("\n", 800);
    expect([...t.jeFinger]).toEqual([["kleinL", { anzahl: 1, summeMs: 200 }]]);
    expect(t.schnittMs()).toBe(500);
  });

  it("ranks from twelve intervals on, slowest first, ties in booking order", () => {
    const t = new Tempo();
    for (let i = 0; i < 11; i++) t.buchen("q", 900);
    for (let i = 0; i < 12; i++) t.buchen("j", 300);
    for (let i = 0; i < 12; i++) t.buchen("f", 300);
    // j and f tie on 300 ms: their fingers rank in booking order too, zeigeR before zeigeL.
    expect(t.langsamsterFinger()).toEqual({ finger: "zeigeR", schnittMs: 300, anzahl: 12 });
    for (let i = 0; i < 12; i++) t.buchen("k", 400);
    expect(t.langsamsteZeichen().map((e) => e.was)).toEqual(["k", "j", "f"]);
    expect(t.langsamsteZeichen(1)).toEqual([{ was: "k", schnittMs: 400, anzahl: 12 }]);
    expect(t.langsamsterFinger()).toEqual({ finger: "mittelR", schnittMs: 400, anzahl: 12 });
    expect(t.langsamsterFinger(24)).toBeNull();
  });

  it("gives nothing for an empty record", () => {
    const t = new Tempo();
    expect(t.schnittMs()).toBeNull();
    expect(t.langsamsterFinger()).toBeNull();
    expect(t.langsamsteZeichen()).toEqual([]);
  });

  it("survives saving and loading, and loads damaged text forgivingly", () => {
    const t = new Tempo();
    for (let i = 0; i < 14; i++) t.buchen("e", 280);
    for (let i = 0; i < 12; i++) t.buchen("3", 280);
    const speicher = neuerSpeicher();
    t.speichern(speicher);
    expect(speicher.daten.get("klackerlo:tempo:v1")).toBe(
      '{"zeichen":{"e":{"anzahl":14,"summeMs":3920},"3":{"anzahl":12,"summeMs":3360}},' +
        '"finger":{"mittelL":{"anzahl":26,"summeMs":7280}}}',
    );
    expect(Tempo.laden(speicher).langsamsteZeichen().map((e) => e.was)).toEqual(["e", "3"]);
    const vonHand = Tempo.ausJson('{"finger":{},"zeichen":{"x":{"anzahl":1,"summeMs":1},"7":{"anzahl":1,"summeMs":1}}}');
    expect([...vonHand.jeZeichen.keys()]).toEqual(["x", "7"]);
    const kaputtGeladen = Tempo.ausJson('{"zeichen":{"a":{"anzahl":1}},"finger":{"daumen":{"anzahl":2,"summeMs":10},"x":{"anzahl":1,"summeMs":1}}}');
    expect(kaputtGeladen.jeZeichen.size).toBe(0);
    expect([...kaputtGeladen.jeFinger.keys()]).toEqual(["daumen"]);
    expect(Tempo.laden(kaputterSpeicher).schnittMs()).toBeNull();
    expect(() => t.speichern(kaputterSpeicher)).not.toThrow();
  });
});

// Text shaped like a stored statistics or tempo record, with damage of every kind.
function statistikText(felder: readonly string[]): fc.Arbitrary<string> {
  const werte = eintrag(felder);
  return gespeicherterText(
    fc.record(
      { zeichen: karte(["a", "1", " "], werte), finger: karte(FINGER_REIHENFOLGE, werte) },
      { requiredKeys: [] },
    ),
  );
}

describe("loading random text", () => {
  it("never fails, keeps only whole counts, and loads a saved record back equal", () => {
    fc.assert(
      fc.property(statistikText(["gesamt", "fehler"]), (text) => {
        const s = Statistik.ausJson(text);
        for (const e of [...s.jeZeichen.values(), ...s.jeFinger.values()]) {
          expect([e.gesamt, e.fehler].every((n) => Number.isSafeInteger(n) && n >= 0)).toBe(true);
        }
        const wieder = Statistik.ausJson(s.alsJson());
        expect(wieder.alsJson()).toBe(s.alsJson());
        expect(wieder).toEqual(s);
      }),
    );
  });

  it("does the same for the tempo record, its times finite and not below zero", () => {
    fc.assert(
      fc.property(statistikText(["anzahl", "summeMs"]), (text) => {
        const t = Tempo.ausJson(text);
        for (const e of [...t.jeZeichen.values(), ...t.jeFinger.values()]) {
          expect(Number.isSafeInteger(e.anzahl) && e.anzahl >= 0).toBe(true);
          expect(Number.isFinite(e.summeMs) && e.summeMs >= 0).toBe(true);
        }
        const wieder = Tempo.ausJson(t.alsJson());
        expect(wieder.alsJson()).toBe(t.alsJson());
        expect(wieder).toEqual(t);
      }),
    );
  });
});

describe("the default storage", () => {
  it("is the active storage at the time of each call", () => {
    const erster = neuerSpeicher();
    const zweiter = neuerSpeicher();
    const s = new Statistik();
    buche(s, "a", 3, 1);
    const t = new Tempo();
    t.buchen("a", 200);
    aktiverSpeicherSetzen(erster);
    s.speichern();
    t.speichern();
    aktiverSpeicherSetzen(zweiter);
    expect(Statistik.laden().anschlaegeGesamt).toBe(0);
    expect(Tempo.laden().schnittMs()).toBeNull();
    s.speichern();
    t.speichern();
    Statistik.vergessen();
    Tempo.vergessen();
    expect(zweiter.daten.size).toBe(0);
    aktiverSpeicherSetzen(erster);
    expect(Statistik.laden().alsJson()).toBe(s.alsJson());
    expect(Tempo.laden().alsJson()).toBe(t.alsJson());
  });
});
