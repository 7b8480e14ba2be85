import { describe, expect, it } from "vitest";
import { altdatenSichernUndUebernehmen, altdatenUebernehmen, altdatenVorhanden } from "./altdaten.js";
import { KindSpeicher } from "./kindspeicher.js";
import { ALTE_SCHLUESSEL, MODUS, STATISTIK } from "./schluessel.js";
import type { Speicher, Wegschreibend } from "./speicher.js";
import { ZwischenSpeicher } from "./zwischenspeicher.js";

describe("takeover of data from before profiles", () => {
  it("copies the statistics and mode keys into the child and leaves the other eight alone", () => {
    const lokal = new ZwischenSpeicher([
      [STATISTIK, '{"z":1}'],
      [MODUS, "lektion"],
      ["klackerlo:kinder:v1", '{"kinder":[]}'],
    ]);
    expect(altdatenVorhanden(lokal)).toBe(true);
    const kind = new KindSpeicher("k3x9q0ab7m", lokal);
    expect(altdatenUebernehmen(kind, lokal)).toBe(2);
    expect(lokal.eintraege()).toEqual([
      ["klackerlo:kinder:v1", '{"kinder":[]}'],
      ["klackerlo:kind:k3x9q0ab7m:statistik:v1", '{"z":1}'],
      ["klackerlo:kind:k3x9q0ab7m:modus:v1", "lektion"],
    ]);
    expect(altdatenVorhanden(lokal)).toBe(false);
  });

  it("finds nothing in a storage without old keys", () => {
    expect(altdatenVorhanden(new ZwischenSpeicher([["klackerlo:kind:a:modus:v1", "frei"]]))).toBe(false);
    expect(ALTE_SCHLUESSEL).toHaveLength(10);
  });

  it("keeps a key in the source when the target could not take it", () => {
    const quelle = new ZwischenSpeicher([[STATISTIK, "s"], [MODUS, "frei"]]);
    const voll: Speicher = new ZwischenSpeicher();
    const ziel: Speicher = {
      getItem: (k) => voll.getItem(k),
      setItem: (k, v) => {
        if (k === STATISTIK) throw new Error("QuotaExceededError");
        voll.setItem(k, v);
      },
      removeItem: (k) => voll.removeItem(k),
    };
    altdatenUebernehmen(ziel, quelle);
    expect(quelle.eintraege()).toEqual([[STATISTIK, "s"]]);
    expect(voll.getItem(MODUS)).toBe("frei");
  });
});

describe("takeover into a storage that writes back later", () => {
  // Stands in for a child's file: changes wait in memory until a write-back saves them, and
  // the source is looked at the moment the write-back starts.
  class SpaeterSpeicher extends ZwischenSpeicher implements Wegschreibend {
    ausstehend = false;
    quelleBeimSichern: Array<[string, string]> = [];
    constructor(
      private readonly quelle: ZwischenSpeicher,
      private readonly gelingt: boolean,
    ) {
      super();
    }
    override setItem(k: string, v: string): void {
      this.ausstehend = true;
      super.setItem(k, v);
    }
    async wegschreiben(): Promise<void> {
      this.quelleBeimSichern = this.quelle.eintraege();
      if (this.gelingt) this.ausstehend = false;
    }
  }

  it.each([
    [true, []],
    [false, [[STATISTIK, "s"], [MODUS, "frei"]]],
  ])("with a write-back that succeeds: %s, leaves the source holding %j", async (gelingt, uebrig) => {
    const quelle = new ZwischenSpeicher([[STATISTIK, "s"], [MODUS, "frei"]]);
    const ziel = new SpaeterSpeicher(quelle, gelingt);
    expect(await altdatenSichernUndUebernehmen(ziel, quelle)).toBe(2);
    expect(ziel.quelleBeimSichern).toHaveLength(2);
    expect(quelle.eintraege()).toEqual(uebrig);
    expect(ziel.eintraege()).toEqual([[STATISTIK, "s"], [MODUS, "frei"]]);
  });
});
