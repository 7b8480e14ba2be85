import fc from "fast-check";
import { describe, expect, it } from "vitest";
import { eintrag, gespeicherterText } from "../tests/support/testjson.js";
import { EIGENE_TEXTE } from "../storage/schluessel.js";
import { kaputterSpeicher, neuerSpeicher } from "../tests/support/testspeicher.js";
import { EigeneTexte, neueId } from "./eigene-texte.js";

describe("EigeneTexte", () => {
  it("gives ids again after removal, from the count plus one upwards", () => {
    const texte = new EigeneTexte();
    expect(texte.hinzufuegen("Eins", "a").id).toBe("eigen-1");
    expect(texte.hinzufuegen("Zwei", "b").id).toBe("eigen-2");
    const ohneErsten = new EigeneTexte(texte.alle());
    ohneErsten.entfernen("eigen-1");
    expect(ohneErsten.alle()).toHaveLength(1);
    expect(neueId(ohneErsten.alle())).toBe("eigen-3");
    texte.entfernen("eigen-2");
    expect(texte.hinzufuegen("Neu", "c").id).toBe("eigen-2");
  });

  it("finds by id and hands out copies of its list", () => {
    const texte = new EigeneTexte();
    const v = texte.hinzufuegen("Titel", "Text");
    expect(texte.finden(v.id)).toEqual(v);
    expect(texte.finden("eigen-9")).toBeNull();
    texte.alle().pop();
    expect(texte.alle()).toHaveLength(1);
  });

  it("saves and loads its list in order through the given storage", () => {
    const s = neuerSpeicher();
    const texte = new EigeneTexte();
    texte.hinzufuegen("Erster", "Hallo\nWelt");
    texte.hinzufuegen("Zweiter", "Tschüss");
    texte.speichern(s);
    expect(JSON.parse(s.daten.get(EIGENE_TEXTE) ?? "")).toEqual([
      { id: "eigen-1", titel: "Erster", text: "Hallo\nWelt" },
      { id: "eigen-2", titel: "Zweiter", text: "Tschüss" },
    ]);
    expect(EigeneTexte.laden(s).alle()).toEqual(texte.alle());
  });

  it.each([
    ["absent", undefined],
    ["empty", ""],
    ["not JSON", "{kaputt"],
    ["an object", '{"id":"eigen-1"}'],
    ["null", "null"],
  ])("loads an empty list from a value that is %s", (_, wert) => {
    const s = neuerSpeicher(wert == null ? {} : { [EIGENE_TEXTE]: wert });
    expect(EigeneTexte.laden(s).alle()).toEqual([]);
  });

  it("keeps only entries with string id and title and a non-empty text", () => {
    const json = JSON.stringify([
      { id: "eigen-1", titel: "Gut", text: "Text", extra: 1 },
      { id: "eigen-2", titel: "Leer", text: "" },
      { id: 3, titel: "Zahl", text: "Text" },
      { id: "eigen-4", text: "ohne Titel" },
      "eigen-5",
      null,
    ]);
    expect(EigeneTexte.ausJson(json).alle()).toEqual([{ id: "eigen-1", titel: "Gut", text: "Text" }]);
  });

  it("never fails on random text and loads a saved list back equal", () => {
    const text = fc.oneof({ weight: 3, arbitrary: fc.string({ maxLength: 6 }) }, { weight: 1, arbitrary: fc.nat() });
    const vorlage = eintrag(["id", "titel", "text"], { id: text, titel: text, text });
    fc.assert(
      fc.property(gespeicherterText(fc.array(vorlage, { maxLength: 4 })), (t) => {
        const texte = EigeneTexte.ausJson(t);
        expect(texte.alle().every((v) => v.text !== "")).toBe(true);
        expect(EigeneTexte.ausJson(texte.alsJson())).toEqual(texte);
      }),
    );
  });

  it("swallows storage errors", () => {
    const texte = new EigeneTexte();
    texte.hinzufuegen("T", "x");
    expect(() => texte.speichern(kaputterSpeicher)).not.toThrow();
    expect(EigeneTexte.laden(kaputterSpeicher).alle()).toEqual([]);
  });
});
