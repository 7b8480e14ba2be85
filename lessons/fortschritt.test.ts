import fc from "fast-check";
import { describe, expect, it } from "vitest";
import { eintrag, feldwert, gespeicherterText, karte } from "../tests/support/testjson.js";
import { FORTSCHRITT } from "../storage/schluessel.js";
import { aktiverSpeicherSetzen } from "../storage/speicher.js";
import { kaputterSpeicher, neuerSpeicher } from "../tests/support/testspeicher.js";
import { Fortschritt, LEKTIONEN, lektionFuer, zielFuer } from "./index.js";

function mitBestanden(ids: readonly string[]): Fortschritt {
  const fortschritt = new Fortschritt();
  for (const id of ids) {
    const lektion = lektionFuer(id);
    fortschritt.buchen(lektion, lektion.ziel.apm, 1);
  }
  return fortschritt;
}

const grund = lektionFuer("grund");

describe("naechste", () => {
  it.each([
    [[], "grund"],
    [["grund", "ei", "wo"], "ru"],
    [LEKTIONEN.map((l) => l.id), "schwaechen"],
    [LEKTIONEN.slice(0, 16).map((l) => l.id), "schwaechen"],
    [LEKTIONEN.slice(1).map((l) => l.id), "grund"],
  ])("with %j passed suggests %s", (bestanden, erwartet) => {
    expect(mitBestanden(bestanden).naechste(LEKTIONEN).id).toBe(erwartet);
  });
});

describe("buchen", () => {
  it.each([
    [90, 0.97, true],
    [200, 1, true],
    [89.99, 1, false],
    [1000, 0.9699, false],
  ])("at %f keystrokes per minute and accuracy %f passes: %s", (apm, genauigkeit, bestanden) => {
    const fortschritt = new Fortschritt();
    expect(fortschritt.buchen(grund, apm, genauigkeit)).toBe(bestanden);
    expect(fortschritt.fuer("grund").geschafft).toBe(bestanden);
  });

  it("answers true only for the first passing practice and never takes passing back", () => {
    const fortschritt = new Fortschritt();
    expect(fortschritt.buchen(grund, 96.4, 0.981)).toBe(true);
    expect(fortschritt.buchen(grund, 120, 0.99)).toBe(false);
    expect(fortschritt.buchen(grund, 50, 0.5)).toBe(false);
    expect(fortschritt.fuer("grund")).toEqual({ besteApm: 120, besteGenauigkeit: 0.99, laeufe: 3, geschafft: true });
  });

  it("keeps the best speed and the best accuracy apart and unrounded", () => {
    const fortschritt = new Fortschritt();
    fortschritt.buchen(grund, 80.4, 0.99);
    fortschritt.buchen(grund, 89.6, 0.975);
    expect(fortschritt.fuer("grund")).toEqual({ besteApm: 89.6, besteGenauigkeit: 0.99, laeufe: 2, geschafft: false });
  });

  it("raises the best speed only with the goal's accuracy", () => {
    const fortschritt = new Fortschritt();
    fortschritt.buchen(grund, 250, 0.99);
    // The sloppy fast series: faster, but far below the goal's 97 %.
    fortschritt.buchen(grund, 329, 0.695);
    expect(fortschritt.fuer("grund")).toMatchObject({ besteApm: 250, besteGenauigkeit: 0.99, laeufe: 2 });
    // Exactly at the goal's accuracy counts.
    fortschritt.buchen(grund, 260, grund.ziel.genauigkeit);
    expect(fortschritt.fuer("grund").besteApm).toBe(260);
    // A first series below the goal leaves no best speed at all.
    const neu = new Fortschritt();
    neu.buchen(grund, 300, 0.5);
    expect(neu.fuer("grund")).toMatchObject({ besteApm: 0, besteGenauigkeit: 0.5, laeufe: 1 });
  });

  it("judges against the goal the lesson is handed with", () => {
    const fortschritt = new Fortschritt();
    const streng = { ...grund, ziel: zielFuer(grund, { grund: { apm: 200, genauigkeit: 0.9 } }) };
    expect(fortschritt.buchen(streng, 150, 1)).toBe(false);
    expect(fortschritt.buchen(streng, 200, 0.9)).toBe(true);
  });

  it("counts runs only when asked, while durchgang adds one and keeps the rest", () => {
    const fortschritt = new Fortschritt();
    // Three finished pieces count their runs as they finish; the evaluation counts none.
    for (let i = 0; i < 3; i++) fortschritt.durchgang(grund);
    expect(fortschritt.fuer("grund")).toEqual({ besteApm: 0, besteGenauigkeit: 0, laeufe: 3, geschafft: false });
    fortschritt.buchen(grund, 95, 0.98, false);
    expect(fortschritt.fuer("grund")).toEqual({ besteApm: 95, besteGenauigkeit: 0.98, laeufe: 3, geschafft: true });
    fortschritt.durchgang(grund);
    expect(fortschritt.fuer("grund")).toEqual({ besteApm: 95, besteGenauigkeit: 0.98, laeufe: 4, geschafft: true });
  });

  it("hands out copies, so changing an answer changes nothing stored", () => {
    const fortschritt = new Fortschritt();
    fortschritt.fuer("grund").laeufe = 9;
    fortschritt.durchgang(grund);
    const eintrag = fortschritt.fuer("grund");
    eintrag.geschafft = true;
    expect(fortschritt.fuer("grund")).toEqual({ besteApm: 0, besteGenauigkeit: 0, laeufe: 1, geschafft: false });
  });
});

describe("stored form", () => {
  const beispiel = '{"grund":{"besteApm":96.4,"besteGenauigkeit":0.981,"laeufe":7,"geschafft":true}}';

  it("reads and writes the compact form unchanged", () => {
    const fortschritt = Fortschritt.ausJson(beispiel);
    expect(fortschritt.fuer("grund")).toEqual({ besteApm: 96.4, besteGenauigkeit: 0.981, laeufe: 7, geschafft: true });
    expect(fortschritt.alsJson()).toBe(beispiel);
    expect(new Fortschritt().alsJson()).toBe("{}");
  });

  it("drops every entry with a field of the wrong type and keeps the valid rest, unknown ids too", () => {
    const gut = { besteApm: 100, besteGenauigkeit: 0.98, laeufe: 2, geschafft: false };
    const text = JSON.stringify({
      grund: { ...gut, geschafft: "ja" },
      ei: { ...gut, laeufe: "3" },
      ru: { besteApm: 1, besteGenauigkeit: 1, laeufe: 1 },
      wo: null,
      qp: [1, 2, 3],
      vm: gut,
      alt: { ...gut, extra: "egal" },
    });
    const fortschritt = Fortschritt.ausJson(text);
    expect([...fortschritt.stand.keys()]).toEqual(["vm", "alt"]);
    expect(fortschritt.fuer("grund").geschafft).toBe(false);
    expect(JSON.parse(fortschritt.alsJson())).toEqual({ vm: gut, alt: gut });
  });

  it.each([
    ["runs below zero", { laeufe: -3.5 }],
    ["broken runs", { laeufe: 2.5 }],
    ["a speed below zero", { besteApm: -1 }],
    ["an accuracy above 1", { besteGenauigkeit: 1.01 }],
    ["an accuracy below 0", { besteGenauigkeit: -0.1 }],
  ])("drops an entry with %s", (_, aenderung) => {
    const gut = { besteApm: 100, besteGenauigkeit: 1, laeufe: 0, geschafft: true };
    const fortschritt = Fortschritt.ausJson(JSON.stringify({ grund: { ...gut, ...aenderung }, ei: gut }));
    expect([...fortschritt.stand.keys()]).toEqual(["ei"]);
  });

  it("never fails on random text, keeps only values in range, and loads a saved record back equal", () => {
    const stand = eintrag(["besteApm", "besteGenauigkeit", "laeufe", "geschafft"], {
      geschafft: fc.oneof({ weight: 4, arbitrary: fc.boolean() }, { weight: 1, arbitrary: feldwert }),
    });
    fc.assert(
      fc.property(gespeicherterText(karte(["grund", "ei"], stand)), (text) => {
        const fortschritt = Fortschritt.ausJson(text);
        for (const e of fortschritt.stand.values()) {
          expect(e.besteApm >= 0 && Number.isFinite(e.besteApm)).toBe(true);
          expect(e.besteGenauigkeit >= 0 && e.besteGenauigkeit <= 1).toBe(true);
          expect(Number.isSafeInteger(e.laeufe) && e.laeufe >= 0).toBe(true);
        }
        const wieder = Fortschritt.ausJson(fortschritt.alsJson());
        expect(wieder.alsJson()).toBe(fortschritt.alsJson());
        expect(wieder).toEqual(fortschritt);
      }),
    );
  });

  it.each(["", "kein json", "null", "[]", "5", '"grund"'])("reads %j as an empty record", (text) => {
    expect(Fortschritt.ausJson(text).stand.size).toBe(0);
  });

  it("keeps a member named like an object property as plain data", () => {
    const text = '{"__proto__":{"besteApm":1,"besteGenauigkeit":1,"laeufe":1,"geschafft":true}}';
    const fortschritt = Fortschritt.ausJson(text);
    expect(fortschritt.fuer("__proto__").laeufe).toBe(1);
    expect(fortschritt.alsJson()).toBe(text);
  });
});

describe("speichern, laden and vergessen", () => {
  it("saves under its key, loads it back and forgets it without touching a loaded record", () => {
    const ablage = neuerSpeicher();
    const fortschritt = mitBestanden(["grund"]);
    fortschritt.durchgang(lektionFuer("ei"));
    fortschritt.speichern(ablage);
    expect(ablage.daten.get(FORTSCHRITT)).toBe(fortschritt.alsJson());
    const geladen = Fortschritt.laden(ablage);
    expect(geladen.alsJson()).toBe(fortschritt.alsJson());
    Fortschritt.vergessen(ablage);
    expect(ablage.daten.has(FORTSCHRITT)).toBe(false);
    expect(geladen.fuer("grund").geschafft).toBe(true);
    expect(Fortschritt.laden(ablage).stand.size).toBe(0);
  });

  it("uses the storage that is active at the time of each call", () => {
    const erste = neuerSpeicher();
    const zweite = neuerSpeicher({ [FORTSCHRITT]: '{"ei":{"besteApm":1,"besteGenauigkeit":1,"laeufe":4,"geschafft":false}}' });
    aktiverSpeicherSetzen(erste);
    mitBestanden(["grund"]).speichern();
    expect(Fortschritt.laden().fuer("grund").geschafft).toBe(true);
    aktiverSpeicherSetzen(zweite);
    expect(Fortschritt.laden().fuer("ei").laeufe).toBe(4);
    Fortschritt.vergessen();
    expect(zweite.daten.size).toBe(0);
    expect(erste.daten.has(FORTSCHRITT)).toBe(true);
  });

  it("swallows storage errors and loads an empty record from a failing or empty storage", () => {
    expect(() => mitBestanden(["grund"]).speichern(kaputterSpeicher)).not.toThrow();
    expect(() => Fortschritt.vergessen(kaputterSpeicher)).not.toThrow();
    expect(Fortschritt.laden(kaputterSpeicher).stand.size).toBe(0);
    expect(Fortschritt.laden(neuerSpeicher({ [FORTSCHRITT]: "" })).stand.size).toBe(0);
  });
});
