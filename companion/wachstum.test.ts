import fc from "fast-check";
import { describe, expect, it } from "vitest";
import { feldwert, gespeicherterText } from "../tests/support/testjson.js";
import { Fortschritt, LEKTIONEN } from "../lessons/index.js";
import { aktiverSpeicherSetzen } from "../storage/speicher.js";
import { WACHSTUM } from "../storage/schluessel.js";
import { kaputterSpeicher, neuerSpeicher } from "../tests/support/testspeicher.js";
import {
  Wachstum,
  bildFuer,
  erreichteStufe,
  punkte,
  spruchZurStufe,
  wachstumSatz,
  zurNaechstenStufe,
  type Laeufe,
} from "./wachstum.js";

/** A progress record whose first lesson holds all the given runs. */
function mitLaeufen(n: number): Laeufe {
  return { fuer: (id) => ({ besteApm: 0, besteGenauigkeit: 0, laeufe: id === "grund" ? n : 0, geschafft: false }) };
}

describe("growth points and stages", () => {
  it("sums the runs of the listed lessons only", () => {
    const fortschritt = new Fortschritt();
    const [erste, zweite] = LEKTIONEN;
    if (erste === undefined || zweite === undefined) throw new Error("catalog too short");
    for (let i = 0; i < 3; i++) fortschritt.durchgang(erste);
    fortschritt.durchgang(zweite);
    fortschritt.durchgang({ ...erste, id: "gibt-es-nicht" });
    expect(punkte(fortschritt, LEKTIONEN)).toBe(4);
    // A damaged entry with runs below zero is dropped and holds no other lesson's runs back.
    const beschaedigt = Fortschritt.ausJson(
      JSON.stringify({
        grund: { besteApm: 0, besteGenauigkeit: 0, laeufe: -3.5, geschafft: false },
        ei: { besteApm: 0, besteGenauigkeit: 0, laeufe: 10, geschafft: false },
      }),
    );
    expect([punkte(beschaedigt, LEKTIONEN), erreichteStufe(beschaedigt, LEKTIONEN)]).toEqual([10, 1]);
    expect(punkte(fortschritt, [erste])).toBe(3);
  });

  it.each([
    [0, 0, 0, 10],
    [9, 0, 0.9, 1],
    [10, 1, 0, 15],
    [24, 1, 14 / 15, 1],
    [25, 2, 0, 20],
    [69, 3, 24 / 25, 1],
    [70, 4, 0, 30],
    [99, 4, 29 / 30, 1],
    [100, 5, 1, 0],
    [250, 5, 1, 0],
  ])("%i points reach stage %i with %d of the way and %i runs to go", (p, stufe, anteil, fehlt) => {
    const f = mitLaeufen(p);
    expect(erreichteStufe(f, LEKTIONEN)).toBe(stufe);
    expect(zurNaechstenStufe(f, LEKTIONEN)).toEqual({ anteil: expect.closeTo(anteil, 10), fehlt });
  });

  it.each([
    [0, 0],
    [2.7, 2],
    [-1, 0],
    [9, 5],
    [Number.NaN, 0],
  ])("bildFuer(%d) shows stage %i", (stufe, n) => {
    expect(bildFuer(stufe)).toBe("/mumpel/stufe-" + n + ".webp");
    expect(spruchZurStufe(stufe).id).toBe("wachstum-" + n);
  });
});

describe("wachstumSatz", () => {
  it.each([
    [true, 10, true, "Mumpel wartet — tipp ihn an!"],
    [false, 0, true, "Mumpel ist ausgewachsen."],
    [false, 10, true, "Noch 10 Texte, dann wächst Mumpel."],
    [false, 10, false, "Mumpel wächst in den Lektionen: noch 10 Texte."],
    [false, 1, true, "Noch 1 Text, dann wächst Mumpel."],
    [false, 1, false, "Mumpel wächst in den Lektionen: noch 1 Text."],
  ])("wartet %s, fehlt %i, in a lesson %s", (wartet, fehlt, inLektion, satz) => {
    expect(wachstumSatz(wartet, fehlt, inLektion)).toBe(satz);
  });
});

describe("Wachstum", () => {
  it("offers only the next stage, one per collection", () => {
    const f = mitLaeufen(30);
    const w = new Wachstum();
    expect([w.stufe(f, LEKTIONEN), w.offene(f, LEKTIONEN)]).toEqual([0, 1]);
    expect(w.abholen(f, LEKTIONEN)).toBe(1);
    expect(w.offene(f, LEKTIONEN)).toBe(2);
    expect(w.abholen(f, LEKTIONEN)).toBe(2);
    expect(w.offene(f, LEKTIONEN)).toBeNull();
    expect(w.abholen(f, LEKTIONEN)).toBe(2);
    expect(w.abgeholt).toBe(2);
  });

  it("shows a stored stage above the reached one only once the points catch up", () => {
    const w = new Wachstum(4);
    expect([w.stufe(mitLaeufen(12), LEKTIONEN), w.offene(mitLaeufen(12), LEKTIONEN)]).toEqual([1, null]);
    expect([w.stufe(mitLaeufen(80), LEKTIONEN), w.offene(mitLaeufen(80), LEKTIONEN)]).toEqual([4, null]);
    expect(w.offene(mitLaeufen(100), LEKTIONEN)).toBe(5);
  });

  it.each([
    ['{"abgeholt":2}', 2],
    ['{"abgeholt":7.9}', 5],
    ['{"abgeholt":3.6}', 3],
    ['{"abgeholt":-2}', 0],
    ['{"abgeholt":"3"}', 0],
    ['{"abgeholt":null}', 0],
    ["{}", 0],
    ["null", 0],
    ["[3]", 0],
    ["kein json", 0],
  ])("reads %s as stage %i", (text, abgeholt) => {
    expect(Wachstum.ausJson(text).abgeholt).toBe(abgeholt);
  });

  it("never fails on random text, always loads a stage 0 to 5, and loads a saved record back equal", () => {
    const text = gespeicherterText(fc.record({ abgeholt: feldwert }, { requiredKeys: [] }));
    fc.assert(
      fc.property(text, (t) => {
        const w = Wachstum.ausJson(t);
        expect(Number.isInteger(w.abgeholt) && w.abgeholt >= 0 && w.abgeholt <= 5).toBe(true);
        expect(Wachstum.ausJson(w.alsJson())).toEqual(w);
      }),
    );
  });

  it("saves, loads and forgets under its key", () => {
    const s = neuerSpeicher();
    expect(Wachstum.laden(s).abgeholt).toBe(0);
    new Wachstum(3).speichern(s);
    expect(s.daten.get(WACHSTUM)).toBe('{"abgeholt":3}');
    expect(Wachstum.laden(s).abgeholt).toBe(3);
    Wachstum.vergessen(s);
    expect(s.daten.has(WACHSTUM)).toBe(false);
  });

  it("uses the storage that is active at each call", () => {
    const erster = neuerSpeicher();
    const zweiter = neuerSpeicher();
    aktiverSpeicherSetzen(erster);
    new Wachstum(2).speichern();
    aktiverSpeicherSetzen(zweiter);
    expect(Wachstum.laden().abgeholt).toBe(0);
    aktiverSpeicherSetzen(erster);
    expect(Wachstum.laden().abgeholt).toBe(2);
  });

  it("swallows storage errors", () => {
    expect(Wachstum.laden(kaputterSpeicher).abgeholt).toBe(0);
    expect(() => new Wachstum(1).speichern(kaputterSpeicher)).not.toThrow();
    expect(() => Wachstum.vergessen(kaputterSpeicher)).not.toThrow();
  });
});
