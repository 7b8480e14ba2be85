import fc from "fast-check";
import { describe, expect, it } from "vitest";
import { type Auswertung, Verlauf, tagFuer } from "./verlauf.js";
import { VERLAUF } from "../storage/schluessel.js";
import { feldwert, gespeicherterText, karte } from "../tests/support/testjson.js";
import { kaputterSpeicher, neuerSpeicher } from "../tests/support/testspeicher.js";

// Local noon of a calendar day, so the tests hold in every time zone.
function mittag(jahr: number, monat: number, tag: number): number {
  return new Date(jahr, monat - 1, tag, 12).getTime();
}

function lauf(bereich: string, minuten: number, anschlaege: number, fehler: number, note: number | null = null): Auswertung {
  return { bereich, dauerMs: minuten * 60000, anschlaege, fehler, apm: anschlaege / minuten, note };
}

function summen(verlauf: Verlauf): number[] {
  const s = [0, 0, 0, 0];
  for (const zeiten of [verlauf.tage, verlauf.monate]) {
    for (const bereiche of zeiten.values()) {
      for (const w of bereiche.values()) {
        s[0]! += w.laeufe;
        s[1]! += w.ms;
        s[2]! += w.anschlaege;
        s[3]! += w.fehler;
      }
    }
  }
  return s;
}

describe("Verlauf", () => {
  it("adds runs of one day and area, keeps the best speed and the best grade", () => {
    const v = new Verlauf();
    const tag = mittag(2026, 12, 30);
    v.buchen(lauf("abschrift", 10, 1500, 4, 2), tag);
    v.buchen(lauf("abschrift", 10, 1800, 9, null), tag + 3600_000);
    v.buchen(lauf("abschrift", 5, 500, 1, 1), tag + 7200_000);
    v.buchen(lauf("grund", 2, 180, 6), tag);
    expect(v.tage.get("2026-12-30")?.get("abschrift")).toEqual({
      laeufe: 3,
      ms: 25 * 60000,
      anschlaege: 3800,
      fehler: 14,
      besteApm: 180,
      besteNote: 1,
    });
    expect(v.tage.get("2026-12-30")?.get("grund")?.laeufe).toBe(1);
    expect(v.uebungstage).toBe(1);
    expect(v.alsJson()).toBe(
      '{"tage":{"2026-12-30":{"abschrift":[3,1500000,3800,14,180,1],"grund":[1,120000,180,6,90,null]}},"monate":{},"geschafft":{}}',
    );
  });

  it.each([
    ["an unknown kind of area", { ...lauf("Frei!", 1, 10, 0) }],
    ["an empty area", { ...lauf("", 1, 10, 0) }],
  ])("books nothing for %s", (_, auswertung) => {
    const v = new Verlauf();
    v.buchen(auswertung, mittag(2026, 1, 1));
    expect(v.tage.size).toBe(0);
  });

  it("counts nonsense from a caller as nothing and never more errors than keystrokes", () => {
    const v = new Verlauf();
    v.buchen({ bereich: "frei", dauerMs: Number.NaN, anschlaege: -5, fehler: 3, apm: Infinity, note: 2.5 }, mittag(2026, 1, 1));
    expect(v.tage.get("2026-01-01")?.get("frei")).toEqual({ laeufe: 1, ms: 0, anschlaege: 0, fehler: 0, besteApm: 0, besteNote: null });
    v.buchen(lauf("frei", 1, 10, 0), Number.NaN);
    expect(v.uebungstage).toBe(1);
  });

  it("takes the local calendar day", () => {
    expect(tagFuer(new Date(2026, 0, 1, 0, 0, 1).getTime())).toBe("2026-01-01");
    expect(tagFuer(new Date(2025, 11, 31, 23, 59, 59).getTime())).toBe("2025-12-31");
  });

  it("keeps the earliest day a lesson was passed", () => {
    const v = new Verlauf();
    v.geschafftBuchen("grund", mittag(2026, 3, 5));
    v.geschafftBuchen("grund", mittag(2026, 3, 9));
    v.geschafftBuchen("grund", mittag(2026, 3, 2));
    expect(v.geschafft.get("grund")).toBe("2026-03-02");
  });

  it("merges whole months older than two years, keeping totals and practice days", () => {
    const v = new Verlauf();
    let erwartet = [0, 0, 0, 0];
    // Three years of two areas every day, a long practice each.
    let tage = 0;
    for (let t = mittag(2024, 1, 1); t < mittag(2027, 1, 1); t += 86_400_000) {
      v.buchen(lauf("abschrift", 10, 1634, 7, 2), t);
      v.buchen(lauf("umlaute", 12.3456, 1401, 23), t + 60_000);
      erwartet = [erwartet[0]! + 2, erwartet[1]! + 600000 + 740736, erwartet[2]! + 3035, erwartet[3]! + 30];
      tage++;
    }
    const groesse = new TextEncoder().encode(v.alsJson()).length;
    console.info(`Verlauf after three years of two areas daily: ${groesse} bytes`);
    expect(groesse).toBeLessThan(200_000);
    expect(summen(v)).toEqual(erwartet);
    expect(v.uebungstage).toBe(tage);
    // The newest day is in December 2026: December 2024 and later stay as days.
    expect([...v.monate.keys()].sort().at(-1)).toBe("2024-11");
    expect([...v.tage.keys()].sort()[0]).toBe("2024-12-01");
    expect(v.monate.get("2024-02")?.get("abschrift")).toMatchObject({ laeufe: 29, tage: 2 ** 29 - 1, besteNote: 2 });
    // A day of a merged month that is booked late goes straight into its month.
    v.buchen(lauf("frei", 1, 100, 0), mittag(2024, 2, 29));
    expect(v.monate.get("2024-02")?.get("frei")).toMatchObject({ laeufe: 1, tage: 2 ** 28 });
    expect(v.uebungstage).toBe(tage);
  });

  it("saves, loads and forgets through a storage, and swallows its errors", () => {
    const v = new Verlauf();
    v.buchen(lauf("frei", 3, 300, 0), mittag(2026, 12, 1));
    v.geschafftBuchen("ei", mittag(2026, 12, 1));
    const speicher = neuerSpeicher();
    v.speichern(speicher);
    expect(speicher.daten.get(VERLAUF)).toBe(v.alsJson());
    expect(Verlauf.laden(speicher)).toEqual(v);
    Verlauf.vergessen(speicher);
    expect(speicher.daten.size).toBe(0);
    expect(() => v.speichern(kaputterSpeicher)).not.toThrow();
    expect(() => Verlauf.vergessen(kaputterSpeicher)).not.toThrow();
    expect(Verlauf.laden(kaputterSpeicher).uebungstage).toBe(0);
  });

  it.each([
    ["not JSON", "{tage", 0, 0],
    ["an array", "[]", 0, 0],
    [
      "damaged entries among good ones",
      JSON.stringify({
        tage: {
          "2026-02-30": { frei: [1, 1, 1, 0, 1, null] },
          "2026-02-28": {
            frei: [1, 1000, 10, 0, 50, null],
            grund: [1, 1000, 10, 11, 50, null],
            ei: [1, -1, 10, 0, 50, null],
            ru: [1, 1000, 10, 0, 50, 7],
            "Wo!": [1, 1000, 10, 0, 50, null],
            wo: [1, 1000, 10, 0, 50],
          },
          "2026-3-01": { frei: [1, 1, 1, 0, 1, null] },
        },
        monate: {
          "2023-02": { frei: [1, 1, 1, 0, 1, null, 2 ** 28], grund: [1, 1, 1, 0, 1, null, 2 ** 27] },
          "2023-13": { frei: [1, 1, 1, 0, 1, null, 1] },
        },
        geschafft: { grund: "2026-02-28", ei: "gestern", ru: 5 },
      }),
      1,
      1,
    ],
  ])("loads %s forgivingly", (_, text, tage, monate) => {
    const v = Verlauf.ausJson(text);
    expect(v.tage.size).toBe(tage);
    expect(v.monate.size).toBe(monate);
    if (tage > 0) {
      expect([...(v.tage.get("2026-02-28")?.keys() ?? [])]).toEqual(["frei"]);
      expect([...(v.monate.get("2023-02")?.keys() ?? [])]).toEqual(["grund"]);
      expect([...v.geschafft]).toEqual([["grund", "2026-02-28"]]);
    }
  });
});

// Runs on random days within three years, in areas a child has.
const auswertungen = fc.array(
  fc.record({
    bereich: fc.constantFrom("frei", "abschrift", "grund", "umlaute"),
    dauerMs: fc.integer({ min: 0, max: 3_600_000 }),
    anschlaege: fc.nat({ max: 5000 }),
    fehler: fc.nat({ max: 300 }),
    apm: fc.double({ min: 0, max: 600, noNaN: true }),
    note: fc.option(fc.integer({ min: 1, max: 6 })),
    tag: fc.integer({ min: 0, max: 3 * 366 }),
  }),
  { maxLength: 40 },
);

function zeitpunkt(tag: number): number {
  return mittag(2024, 1, 1 + tag);
}

describe("random bookings", () => {
  it("give the same record in any order, keep every total, and load back equal", () => {
    fc.assert(
      fc.property(auswertungen, fc.func(fc.integer()), (liste, zufall) => {
        const vorwaerts = new Verlauf();
        for (const a of liste) vorwaerts.buchen(a, zeitpunkt(a.tag));
        const gemischt = new Verlauf();
        const folge = liste.map((a, i) => ({ a, s: zufall(i) })).sort((x, y) => x.s - y.s);
        for (const { a } of folge) gemischt.buchen(a, zeitpunkt(a.tag));
        expect(gemischt.alsJson()).toBe(vorwaerts.alsJson());

        const [laeufe, ms, anschlaege, fehler] = summen(vorwaerts);
        expect(laeufe).toBe(liste.length);
        expect(ms).toBe(liste.reduce((s, a) => s + a.dauerMs, 0));
        expect(anschlaege).toBe(liste.reduce((s, a) => s + a.anschlaege, 0));
        expect(fehler).toBe(liste.reduce((s, a) => s + Math.min(a.anschlaege, a.fehler), 0));
        expect(vorwaerts.uebungstage).toBe(new Set(liste.map((a) => a.tag)).size);

        const geladen = Verlauf.ausJson(vorwaerts.alsJson());
        expect(geladen).toEqual(vorwaerts);
        expect(geladen.alsJson()).toBe(vorwaerts.alsJson());
      }),
    );
  });
});

// Stored text shaped like the record, with damage of every kind.
const tupelwert = fc.oneof(
  { weight: 4, arbitrary: fc.array(feldwert, { minLength: 6, maxLength: 7 }) },
  { weight: 1, arbitrary: fc.array(feldwert, { maxLength: 8 }) },
  { weight: 1, arbitrary: feldwert },
);
const zeitname = fc.oneof(
  fc.constantFrom("2026-12-31", "2026-02-29", "2024-02-29", "2026-12", "2023-02", "0999-01-01"),
  fc.string({ maxLength: 10 }),
);
const verlaufText = gespeicherterText(
  fc.record(
    {
      tage: fc.dictionary(zeitname, karte(["frei", "abschrift", "grund"], tupelwert), { maxKeys: 4 }),
      monate: fc.dictionary(zeitname, karte(["frei", "abschrift", "grund"], tupelwert), { maxKeys: 4 }),
      geschafft: karte(["grund", "ei"], fc.oneof(zeitname, feldwert)),
    },
    { requiredKeys: [] },
  ),
);

describe("loading random text", () => {
  it("never fails, keeps only values in range, and loads its own form back equal", () => {
    fc.assert(
      fc.property(verlaufText, (text) => {
        const v = Verlauf.ausJson(text);
        for (const zeiten of [v.tage, v.monate]) {
          for (const bereiche of zeiten.values()) {
            for (const w of bereiche.values()) {
              for (const n of [w.laeufe, w.ms, w.anschlaege, w.fehler]) expect(Number.isSafeInteger(n) && n >= 0).toBe(true);
              expect(w.fehler).toBeLessThanOrEqual(w.anschlaege);
              expect(Number.isFinite(w.besteApm) && w.besteApm >= 0).toBe(true);
              expect(w.besteNote === null || [1, 2, 3, 4, 5, 6].includes(w.besteNote)).toBe(true);
            }
          }
        }
        const wieder = Verlauf.ausJson(v.alsJson());
        expect(wieder.alsJson()).toBe(v.alsJson());
        expect(wieder).toEqual(v);
      }),
    );
  });
});
