import { beforeEach, describe, expect, it } from "vitest";
import { BEREICH_SPRUECHE, FINGER_SPRUECHE, GRUSS_SPRUECHE, LAUF_SPRUECHE } from "./sprueche.js";
import { spruchGedaechtnisLeeren, spruchWaehlen } from "./waehlen.js";

/** A random source that replays the given values, then keeps returning the last one. */
function folge(...werte: number[]): () => number {
  let i = 0;
  return () => werte[Math.min(i++, werte.length - 1)] ?? 0;
}

describe("spruchWaehlen", () => {
  beforeEach(spruchGedaechtnisLeeren);

  it("always gives the single first-visit greeting", () => {
    for (const z of [0, 0.5, 0.99]) {
      expect(spruchWaehlen("gruss.erst", GRUSS_SPRUECHE.ersterBesuch, () => z).id).toBe("gruss-erst-1");
    }
  });

  it("never repeats a line for the same topic", () => {
    const zero = () => 0;
    const ids = [1, 2, 3, 4].map(() => spruchWaehlen("lauf.rekord", LAUF_SPRUECHE.rekord, zero).id);
    expect(ids).toEqual(["lauf-rekord-1", "lauf-rekord-2", "lauf-rekord-1", "lauf-rekord-2"]);

    const zufall = folge(0.9, 0.1, 0.5, 0.7, 0.2, 0.95, 0.3, 0.6);
    let vorher = "";
    for (let i = 0; i < 8; i++) {
      const id = spruchWaehlen("lauf.vieleFehler", LAUF_SPRUECHE.vieleFehler, zufall).id;
      expect(id).not.toBe(vorher);
      vorher = id;
    }
  });

  it("alternates strictly over a pair after the first pick", () => {
    const zufall = folge(0.7, 0.3, 0.9, 0);
    const ids = [1, 2, 3, 4].map(() => spruchWaehlen("bereich.frei", BEREICH_SPRUECHE.frei, zufall).id);
    expect(ids).toEqual(["bereich-frei-2", "bereich-frei-1", "bereich-frei-2", "bereich-frei-1"]);
  });

  it("keeps a separate memory per topic", () => {
    const zero = () => 0;
    const lauf = spruchWaehlen("lauf.finger.kleinL", FINGER_SPRUECHE.kleinL.fehlgriffe, zero);
    const frei = spruchWaehlen("frei.finger.kleinL", FINGER_SPRUECHE.kleinL.fehlgriffe, zero);
    expect(frei.id).toBe(lauf.id);
    expect(spruchWaehlen("lauf.finger.kleinL", FINGER_SPRUECHE.kleinL.fehlgriffe, zero).id).not.toBe(lauf.id);
  });

  it.each([1, 1.5, -0.2, Number.NaN])("falls back to the first candidate for a random value of %s", (z) => {
    spruchWaehlen("lauf.rekord", LAUF_SPRUECHE.rekord, () => 0);
    expect(spruchWaehlen("lauf.rekord", LAUF_SPRUECHE.rekord, () => z).id).toBe("lauf-rekord-2");
  });

  it("fails on an empty list, naming the topic", () => {
    expect(() => spruchWaehlen("lauf.nichts", [])).toThrow("Kein Spruch für lauf.nichts");
  });
});
