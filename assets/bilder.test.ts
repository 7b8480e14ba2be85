import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { alphaLesen, type Alphaebene } from "./bilder/alpha.js";
import { AUGEN, BILD_BREITE, BILD_HOEHE } from "../companion/augen.js";
import { KOERPER_HOEHEN } from "../companion/stufenmoment.js";
import { augeVon, BREITE, GESTALTEN, HOEHE, mumpelSvg } from "./bilder/mumpel.js";
import { POSEN, type Pose } from "./bilder/posen.js";

const HIER = import.meta.dirname;
const lesen = (pfad: string): Uint8Array => new Uint8Array(readFileSync(join(HIER, pfad)));
const STUFEN = GESTALTEN.map((_, n) => n);
/** Every drawn picture: each stage in its own pose ("stufe") and in each result pose. */
const REIHEN = ["stufe", ...POSEN] as const;
const BILDER = REIHEN.flatMap((reihe) => STUFEN.map((n) => ({ reihe, n, name: `${reihe}-${n}` })));

/** Opaque means what a child sees as the monster: alpha from half up. */
const DECKEND = 128;

/** The opaque pixels of a picture: how many, and the free rows and columns on each side. */
function vermessen(ebene: Alphaebene): { flaeche: number; links: number; rechts: number; oben: number; unten: number } {
  const { breite, hoehe, werte } = ebene;
  let flaeche = 0;
  let x0 = breite;
  let x1 = -1;
  let y0 = hoehe;
  let y1 = -1;
  for (let y = 0; y < hoehe; y++) {
    for (let x = 0; x < breite; x++) {
      if (werte[y * breite + x]! < DECKEND) continue;
      flaeche++;
      if (x < x0) x0 = x;
      if (x > x1) x1 = x;
      if (y < y0) y0 = y;
      if (y > y1) y1 = y;
    }
  }
  return { flaeche, links: x0, rechts: breite - 1 - x1, oben: y0, unten: hoehe - 1 - y1 };
}

// Decoding takes a moment per picture: once for all checks.
const EBENEN = new Map(BILDER.map(({ name }) => [name, alphaLesen(lesen(`public/mumpel/${name}.webp`))]));
const MASSE = new Map([...EBENEN].map(([name, ebene]) => [name, vermessen(ebene)]));
const mass = (name: string): ReturnType<typeof vermessen> => MASSE.get(name)!;

describe("Mumpels Bilder, jede Stufe in jeder Haltung", () => {
  it.each(BILDER)("$name hält Abstand zu jedem Rand, unter den Füßen mehr", ({ name }) => {
    // Room for the outline and for the drop shadows of the chooser cards, the corner and the dialog.
    const m = mass(name);
    expect(m.flaeche).toBeGreaterThan(0);
    expect(m.links).toBeGreaterThanOrEqual(16);
    expect(m.rechts).toBeGreaterThanOrEqual(16);
    expect(m.oben).toBeGreaterThanOrEqual(16);
    expect(m.unten).toBeGreaterThanOrEqual(24);
  });

  it.each(BILDER.filter(({ n }) => n > 0))("$name ist sichtbar größer als dieselbe Haltung eine Stufe davor", ({ reihe, n }) => {
    // A reward the child sees at the size of the monster corner: 15 % more picture at least.
    expect(mass(`${reihe}-${n}`).flaeche / mass(`${reihe}-${n - 1}`).flaeche).toBeGreaterThanOrEqual(1.15);
  });

  it.each(POSEN)("in der Haltung %s bleibt Mumpel so groß wie auf seiner Stufe", (pose) => {
    // A pose moves arms and face; the dialog must not show a smaller monster than the corner.
    for (const n of STUFEN) {
      const verhaeltnis = mass(`${pose}-${n}`).flaeche / mass(`stufe-${n}`).flaeche;
      expect(verhaeltnis, `Stufe ${n}`).toBeGreaterThan(0.92);
      expect(verhaeltnis, `Stufe ${n}`).toBeLessThan(1.15);
    }
  });

  it("die Ecken jedes Bildes sind durchsichtig, die Mitte des Bauchs deckend", () => {
    for (const [name, { breite, hoehe, werte }] of EBENEN) {
      for (const i of [0, breite - 1, (hoehe - 1) * breite, hoehe * breite - 1]) expect(werte[i], name).toBe(0);
      expect(werte[(hoehe - 100) * breite + Math.floor(breite / 2)], name).toBe(255);
    }
  });

  it.each(BILDER)("das SVG von $name ist aus der heutigen Zeichnung gemacht", ({ reihe, n, name }) => {
    // A drawing changed without running the build script would leave old pictures behind.
    const pose: Pose | undefined = reihe === "stufe" ? undefined : reihe;
    expect(readFileSync(join(HIER, "bilder", `${name}.svg`), "utf8")).toBe(mumpelSvg(n, pose));
  });
});

describe("Was die Seite von der Zeichnung weiß", () => {
  it("die Körperhöhen, nach denen die Szene einer neuen Stufe wächst", () => {
    expect(KOERPER_HOEHEN).toEqual(GESTALTEN.map((g) => g.hoehe));
  });

  it("Mumpels Auge, über dem er blinzelt, steht dort, wo die Zeichnung es hinsetzt", () => {
    expect([BILD_BREITE, BILD_HOEHE]).toEqual([BREITE, HOEHE]);
    expect(AUGEN.map((a) => [a.x, a.y, a.r])).toEqual(
      STUFEN.map((n) => augeVon(n)).map((a) => [Math.round(a.x * 10) / 10, Math.round(a.y * 10) / 10, a.r]),
    );
  });
});

describe("Alphakanal lesen", () => {
  it("weist fremde und abgeschnittene Dateien ab", () => {
    expect(() => alphaLesen(lesen("public/vorschau.jpg"))).toThrow(/Keine WebP-Datei/);
    const bild = lesen("public/mumpel/stufe-0.webp");
    expect(() => alphaLesen(bild.subarray(0, bild.length - 200))).toThrow(/reicht über das Ende/);
  });
});
