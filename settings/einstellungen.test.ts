import fc from "fast-check";
import { describe, expect, it } from "vitest";
import { eintrag, feldwert, gespeicherterText, karte } from "../tests/support/testjson.js";
import { NORM_SKALA } from "../copytest/index.js";
import { LEKTIONEN } from "../lessons/index.js";
import { EINSTELLUNGEN } from "../storage/schluessel.js";
import { aktiverSpeicherSetzen } from "../storage/speicher.js";
import { kaputterSpeicher, neuerSpeicher } from "../tests/support/testspeicher.js";
import { Einstellungen, vorgaben, zahlImBereich, zusammenfuehren } from "./einstellungen.js";
import { SCHRIFTEN, schriftFuer } from "./schriften.js";

function geladen(gespeichert: unknown): Einstellungen {
  return zusammenfuehren(vorgaben(), gespeichert);
}

describe("vorgaben", () => {
  it("gives the default record with the catalog goals and the default scale", () => {
    const v = vorgaben();
    expect(v.darstellung).toEqual({ schrift: "fredoka", groesse: 1 });
    expect(v.stimme).toEqual({ an: true, lautstaerke: 0.8 });
    expect(v.tastatur).toEqual({ frei: true, lektion: true, abschrift: false });
    expect(v.abschrift).toEqual({
      dauerMinuten: 10,
      mindestAnschlaege: 600,
      umschaltZaehlt: true,
      fehlerSchonfrist: 4,
      letzteAnschlaegeFrei: 10,
      korrigieren: true,
      skala: NORM_SKALA(),
    });
    expect(Object.keys(v.lektionsziele)).toEqual(LEKTIONEN.map((l) => l.id));
    expect(v.lektionsziele.grund).toEqual({ apm: 90, genauigkeit: 0.97 });
  });

  it("hands out a fresh record every time", () => {
    const v = vorgaben();
    v.abschrift.skala.length = 0;
    v.lektionsziele.grund = { apm: 1, genauigkeit: 0 };
    v.darstellung.groesse = 2;
    const neu = vorgaben();
    expect(neu.abschrift.skala).toHaveLength(4);
    expect(neu.lektionsziele.grund?.apm).toBe(90);
    expect(neu.darstellung.groesse).toBe(1);
    expect(LEKTIONEN[0]?.ziel.apm).toBe(90);
  });
});

describe("zahlImBereich", () => {
  it.each([
    [5, 5],
    [1, 1],
    [10, 10],
    [0, 7],
    [11, 7],
    ["5", 7],
    [Number.NaN, 7],
    [Number.POSITIVE_INFINITY, 7],
    [null, 7],
    [undefined, 7],
  ])("takes %j in 1 to 10 with default 7 as %j", (wert, ergebnis) => {
    expect(zahlImBereich(wert, 7, 1, 10)).toBe(ergebnis);
  });
});

describe("zusammenfuehren", () => {
  it("replaces an unknown font and an out-of-range size by their defaults, never by a bound", () => {
    expect(geladen({ darstellung: { schrift: "comic", groesse: 3 } }).darstellung).toEqual({ schrift: "fredoka", groesse: 1 });
    expect(geladen({ darstellung: { schrift: "lexend", groesse: 0.5 } }).darstellung).toEqual({ schrift: "lexend", groesse: 1 });
    expect(geladen({ darstellung: { schrift: "andika", groesse: 2.4 } }).darstellung).toEqual({ schrift: "andika", groesse: 2.4 });
  });

  it.each([
    [{ dauerMinuten: 0 }, "dauerMinuten", 10],
    [{ dauerMinuten: 120 }, "dauerMinuten", 120],
    [{ dauerMinuten: 121 }, "dauerMinuten", 10],
    [{ dauerMinuten: "15" }, "dauerMinuten", 10],
    [{ mindestAnschlaege: 0 }, "mindestAnschlaege", 0],
    [{ mindestAnschlaege: 100001 }, "mindestAnschlaege", 600],
    [{ fehlerSchonfrist: 21 }, "fehlerSchonfrist", 4],
    [{ fehlerSchonfrist: 0 }, "fehlerSchonfrist", 0],
    [{ letzteAnschlaegeFrei: -1 }, "letzteAnschlaegeFrei", 10],
    [{ umschaltZaehlt: false }, "umschaltZaehlt", false],
    [{ umschaltZaehlt: "false" }, "umschaltZaehlt", true],
    [{ korrigieren: 0 }, "korrigieren", true],
  ])("loads the copy rules %j with %s as %j", (abschrift, feld, wert) => {
    expect(geladen({ abschrift }).abschrift[feld as keyof typeof abschrift]).toBe(wert);
  });

  it("takes booleans only as booleans and checks the volume's range", () => {
    const e = geladen({
      stimme: { an: false, lautstaerke: 1.5 },
      tastatur: { frei: "true", lektion: false, abschrift: true },
    });
    expect(e.stimme).toEqual({ an: false, lautstaerke: 0.8 });
    expect(e.tastatur).toEqual({ frei: true, lektion: false, abschrift: true });
    expect(geladen({ stimme: { lautstaerke: 0 } }).stimme.lautstaerke).toBe(0);
  });

  it.each([
    ["missing", undefined, NORM_SKALA()],
    ["empty", [], NORM_SKALA()],
    ["not a list", { bis: 1 }, NORM_SKALA()],
    // A scale that grades nothing would fail every copy, a clean one too: it loads as the default.
    ["all limits strings", [{ bis: "0.1", note: 1, name: "a" }, { bis: "0.2", note: 2, name: "b" }], NORM_SKALA()],
    [
      "unsorted",
      [
        { bis: 0.5, note: 4, name: "ausreichend" },
        { bis: 0.08, note: 1, name: "sehr gut" },
      ],
      [
        { bis: 0.08, note: 1, name: "sehr gut" },
        { bis: 0.5, note: 4, name: "ausreichend" },
      ],
    ],
    [
      "mixed",
      [null, { bis: 1, note: "2" }, { bis: 2, note: 3, name: "drei", farbe: "rot" }],
      [{ bis: 2, note: 3, name: "drei", farbe: "rot" }],
    ],
  ])("loads a stored scale that is %s", (_, skala, erwartet) => {
    expect(geladen({ abschrift: { skala } }).abschrift.skala).toEqual(erwartet);
  });

  it("lays stored lesson goals over the catalog goals", () => {
    const ziele = geladen({
      lektionsziele: {
        grund: { apm: 60, genauigkeit: 0.9 },
        alt: { apm: 50, genauigkeit: 0.8 },
        ei: "schnell",
        ru: null,
        wo: { apm: "100", genauigkeit: 0.9 },
        qp: { apm: 100, genauigkeit: 1.5 },
        vm: { apm: -5, genauigkeit: 0.9 },
      },
    }).lektionsziele;
    expect(ziele.grund).toEqual({ apm: 60, genauigkeit: 0.9 });
    expect(ziele.alt).toEqual({ apm: 50, genauigkeit: 0.8 });
    for (const l of LEKTIONEN.slice(1)) expect(ziele[l.id]).toEqual(l.ziel);
  });

  it("keeps a stored lesson id such as __proto__ as a plain member", () => {
    const ziele = geladen(JSON.parse('{"lektionsziele":{"__proto__":{"apm":1,"genauigkeit":1}}}')).lektionsziele;
    expect(Object.getPrototypeOf(ziele)).toBe(Object.prototype);
    expect(Object.hasOwn(ziele, "__proto__")).toBe(true);
  });

  it("drops members outside the five groups and treats mistyped groups as empty", () => {
    const e = geladen({ fremd: 1, darstellung: "groß", stimme: [false], abschrift: { dauerMinuten: 5, extra: 1 } });
    expect(Object.keys(JSON.parse(JSON.stringify(e))).sort()).toEqual(
      ["abschrift", "darstellung", "lektionsziele", "stimme", "tastatur"],
    );
    expect(e.darstellung).toEqual(vorgaben().darstellung);
    expect(e.stimme).toEqual(vorgaben().stimme);
    expect(e.abschrift).not.toHaveProperty("extra");
    expect(e.abschrift.dauerMinuten).toBe(5);
  });
});

// A stored settings value shaped like the record, its groups and fields in every state.
const gespeicherteEinstellungen = gespeicherterText(
  fc.record(
    {
      darstellung: eintrag(["schrift", "groesse"], { schrift: fc.constantFrom("lexend", "comic", 3) }),
      stimme: eintrag(["an", "lautstaerke"]),
      tastatur: eintrag(["frei", "lektion", "abschrift"], { frei: fc.boolean(), lektion: fc.boolean() }),
      abschrift: fc.record(
        {
          dauerMinuten: feldwert,
          mindestAnschlaege: feldwert,
          fehlerSchonfrist: feldwert,
          letzteAnschlaegeFrei: feldwert,
          korrigieren: fc.oneof(fc.boolean(), feldwert),
          skala: fc.oneof(fc.array(eintrag(["bis", "note", "name"]), { maxLength: 5 }), feldwert),
        },
        { requiredKeys: [] },
      ),
      lektionsziele: karte(["grund", "ei", "alt"], eintrag(["apm", "genauigkeit"])),
      fremd: feldwert,
    },
    { requiredKeys: [] },
  ),
);

describe("loading random values", () => {
  it("never fails, neither merging nor loading, and a loaded record saves and loads back equal", () => {
    fc.assert(
      fc.property(gespeicherteEinstellungen, (text) => {
        const s = neuerSpeicher({ [EINSTELLUNGEN]: text });
        const e = Einstellungen.laden(s);
        let wert: unknown;
        try {
          wert = JSON.parse(text);
        } catch {
          wert = undefined;
        }
        expect(() => zusammenfuehren(vorgaben(), wert)).not.toThrow();
        expect(e.darstellung.groesse >= 0.6 && e.darstellung.groesse <= 2.4).toBe(true);
        for (const ziel of Object.values(e.lektionsziele)) {
          expect(ziel.apm >= 0 && ziel.genauigkeit >= 0 && ziel.genauigkeit <= 1).toBe(true);
        }
        expect(e.abschrift.skala.length).toBeGreaterThan(0);
        Einstellungen.speichern(e, s);
        expect(Einstellungen.laden(s)).toEqual(e);
      }),
    );
  });
});

describe("laden and speichern", () => {
  it.each([
    ["absent", undefined],
    ["empty", ""],
    ["unparsable", "{kaputt"],
    ["an array", "[1,2]"],
    ["a number", "3"],
    ["null", "null"],
  ])("loads the defaults from a stored value that is %s", (_, wert) => {
    const s = neuerSpeicher(wert == null ? {} : { [EINSTELLUNGEN]: wert });
    expect(Einstellungen.laden(s)).toEqual(vorgaben());
  });

  it("saves the whole record and loads it back", () => {
    const s = neuerSpeicher();
    const e = vorgaben();
    e.darstellung.schrift = "opendyslexic";
    e.abschrift.skala = [{ bis: 0.3, note: 2, name: "gut" }];
    e.lektionsziele.xp = { apm: 200, genauigkeit: 0.95 };
    e.tastatur.abschrift = true;
    Einstellungen.speichern(e, s);
    expect(Object.keys(JSON.parse(s.daten.get(EINSTELLUNGEN) ?? "{}")).sort()).toEqual(
      ["abschrift", "darstellung", "lektionsziele", "stimme", "tastatur"],
    );
    expect(Einstellungen.laden(s)).toEqual(e);
  });

  it("uses the active storage of the moment and swallows storage errors", () => {
    const s = neuerSpeicher({ [EINSTELLUNGEN]: JSON.stringify({ stimme: { an: false } }) });
    aktiverSpeicherSetzen(s);
    expect(Einstellungen.laden().stimme.an).toBe(false);
    aktiverSpeicherSetzen(kaputterSpeicher);
    expect(Einstellungen.laden()).toEqual(vorgaben());
    expect(() => Einstellungen.speichern(vorgaben())).not.toThrow();
  });
});

describe("SCHRIFTEN", () => {
  it("lists the five fonts with their family lists and falls back to Fredoka", () => {
    expect(SCHRIFTEN.map((s) => s.id)).toEqual(["fredoka", "andika", "atkinson", "lexend", "opendyslexic"]);
    expect(SCHRIFTEN[0]?.css).toBe('"Fredoka", ui-rounded, system-ui, sans-serif');
    expect(schriftFuer("atkinson").css).toBe('"Atkinson Hyperlegible", system-ui, sans-serif');
    expect(schriftFuer("comic").id).toBe("fredoka");
  });
});
