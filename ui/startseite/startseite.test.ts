import { describe, expect, it, vi } from "vitest";
import { Fortschritt, LEKTIONEN, type Lektion } from "../../lessons/index.js";
import { type Oeffnen, startseiteFuer } from "./startseite.js";

function lektion(platz: number): Lektion {
  const gefunden = LEKTIONEN[platz - 1];
  if (gefunden === undefined) throw new Error("Keine Lektion " + platz);
  return gefunden;
}

// A progress record with the lessons at these places (from 1) passed.
function bestanden(...plaetze: number[]): Fortschritt {
  const fortschritt = new Fortschritt();
  for (const platz of plaetze) {
    const l = lektion(platz);
    fortschritt.buchen(l, l.ziel.apm, l.ziel.genauigkeit);
  }
  return fortschritt;
}

function seite(fortschritt: Fortschritt, name = "Lea", oeffnen: Oeffnen = () => {}) {
  return startseiteFuer({ name, satz: "Hallo!", fortschritt, stufe: 2, oeffnen });
}

const staende = (s: ReturnType<typeof seite>) => s.stationen.map((station) => station.stand);

describe("startseiteFuer", () => {
  it("says so when a stage waits, and its button collects it", () => {
    expect(seite(new Fortschritt()).wartet).toBeNull();
    const abholen = vi.fn();
    const s = startseiteFuer({ name: "Lea", satz: "Hallo!", fortschritt: new Fortschritt(), stufe: 0, oeffnen: () => {}, abholen });
    expect(s.wartet?.satz).toBe("Mumpel wartet auf dich — er ist bereit zu wachsen!");
    s.wartet?.los();
    expect(abholen).toHaveBeenCalledOnce();
  });

  it("suggests the first lesson to a new child", () => {
    const s = seite(new Fortschritt());
    expect(s.stationen).toHaveLength(17);
    expect(s.stationen[0]).toMatchObject({ marke: "1", name: "Grundstellung", stand: "jetzt" });
    expect(staende(s).slice(1)).toEqual(Array(16).fill("offen"));
    expect(s.weiter.titel).toBe("Lektion 1: Grundstellung");
    expect(s.kartenTitel).toBe("Deine Lektionen");
    expect(s.satz).toBe("Hallo!");
    expect(s.mumpelBild).toBe("/mumpel/stufe-2.webp");
  });

  it("marks passed lessons and points at the first gap", () => {
    const s = seite(bestanden(1, 2, 3));
    expect(staende(s).slice(0, 5)).toEqual(["geschafft", "geschafft", "geschafft", "jetzt", "offen"]);
    expect(s.weiter.titel).toBe("Lektion 4: " + lektion(4).name);
  });

  it("suggests the gap before a lesson passed out of order", () => {
    const s = seite(bestanden(1, 2, 5));
    expect(staende(s).slice(0, 6)).toEqual(["geschafft", "geschafft", "jetzt", "offen", "geschafft", "offen"]);
    expect(s.weiter.titel).toBe("Lektion 3: r und u");
  });

  it("names the last lesson and has no current station when everything is passed", () => {
    const s = seite(bestanden(...LEKTIONEN.map((_, i) => i + 1)));
    expect(staende(s)).toEqual(Array(17).fill("geschafft"));
    expect(s.weiter.titel).toBe("Lektion 17: Deine Schwachstellen");
  });

  it("shows places as digits and the special marks for the lessons without new keys", () => {
    const marken = seite(new Fortschritt()).stationen.map((station) => station.marke);
    expect(marken).toEqual([..."123456789"].concat(["10", "11", "12", "13", "Aa", "123", "Abc", "!"]));
    // The mark stays in the data when a lesson is passed; the page draws the check mark.
    expect(seite(bestanden(14)).stationen[13]).toMatchObject({ marke: "Aa", stand: "geschafft" });
  });

  it.each([
    ["Lea", "Schön, dass du da bist, Lea!"],
    ["  Tom ", "Schön, dass du da bist, Tom!"],
    ["<b>x</b>", "Schön, dass du da bist, <b>x</b>!"],
    ["", "Schön, dass du da bist!"],
    ["   ", "Schön, dass du da bist!"],
  ])("greets %j", (name, gruss) => {
    expect(seite(new Fortschritt(), name).gruss).toBe(gruss);
  });

  it("opens lesson mode with the chosen lesson and the cards' modes", () => {
    const oeffnen = vi.fn<Oeffnen>();
    const s = seite(bestanden(1), "Lea", oeffnen);
    s.weiter.los();
    s.stationen[6]?.los();
    for (const modus of s.modi) modus.los();
    expect(oeffnen.mock.calls).toEqual([["lektion", lektion(2)], ["lektion", lektion(7)], ["frei"], ["abschrift"]]);
    expect(s.modi.map((m) => [m.titel, m.bild])).toEqual([
      ["Freies Üben", "tastatur"],
      ["Abschrift", "blatt"],
    ]);
  });

  it("reads stored progress with ids it does not know", () => {
    const fortschritt = Fortschritt.ausJson(
      JSON.stringify({
        grund: { besteApm: 95, besteGenauigkeit: 0.98, laeufe: 3, geschafft: true },
        fremd: { besteApm: 1, besteGenauigkeit: 1, laeufe: 1, geschafft: true },
      }),
    );
    expect(staende(seite(fortschritt)).slice(0, 3)).toEqual(["geschafft", "jetzt", "offen"]);
  });
});
