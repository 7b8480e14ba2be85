/**
 * Draws Mumpel, the blue one-eyed monster, as SVG at each of his six growth stages.
 * One drawing with a few proportions per stage keeps him the same character while he
 * grows. Every stage has to be a reward a child sees at the size of the monster corner
 * (about 131 px high), so each one is clearly bigger, wider as well as taller, stands
 * in its own pose and adds one new thing: spots, a tail, real horns, wings, full wings.
 * Every colour is opaque, so shading never turns muddy over the blue.
 */
import { armen, fluegel, flecken, funken, horn, schwanz } from "./mumpel-teile.js";
import { inPose, type Pose } from "./posen.js";
import { FARBE, STRICH, z, type Gestalt, type Mass } from "./mumpel-art.js";

/** Width and height of every stage picture, in pixels. */
export const BREITE = 533;
export const HOEHE = 640;

/** Where every stage stands: the soles, with room below for a drop shadow. */
const BODEN = HOEHE - 34;

/** The six stages, from the newly hatched to the fully grown monster. */
export const GESTALTEN: readonly Gestalt[] = [
  {
    // Just hatched: round, with a curl and two soft horn buds, waving hello with both hands.
    hoehe: 262, halbeBreite: 124, breitesteStelle: 0.55, auge: 64, iris: 0.62, horn: 0.45, fluegel: 0, arm: 0.24,
    haltung: { links: { knick: [0.75, 0.1], hand: [1, -0.35] }, rechts: { knick: [0.75, 0.1], hand: [1, -0.35] } },
    flecken: 0, locke: true, schwanz: 0, braue: false, lachen: 0, mund: { breite: 0.3, tiefe: 0.62 },
  },
  {
    // Grown: both arms up to show how tall he is, and the first spots.
    hoehe: 296, halbeBreite: 134, breitesteStelle: 0.57, auge: 68, iris: 0.6, horn: 0.65, fluegel: 0, arm: 0.25,
    haltung: { links: { knick: [0.55, -0.35], hand: [0.6, -1.05] }, rechts: { knick: [0.55, -0.35], hand: [0.6, -1.05] } },
    flecken: 3, locke: true, schwanz: 0, braue: false, lachen: 0, mund: { breite: 0.34, tiefe: 0.62 },
  },
  {
    // Bigger again, with more spots and a tail with a yellow tip; one fist up.
    hoehe: 332, halbeBreite: 144, breitesteStelle: 0.59, auge: 72, iris: 0.58, horn: 0.85, fluegel: 0, arm: 0.25,
    haltung: { links: { knick: [0.8, 0.35], hand: [0.75, 0.95] }, rechts: { knick: [0.6, -0.3], hand: [0.95, -0.9] } },
    flecken: 5, locke: true, schwanz: 0.8, braue: false, lachen: 0, mund: { breite: 0.37, tiefe: 0.64 },
  },
  {
    // Real horns: a proud brow and both arms flexed.
    hoehe: 368, halbeBreite: 153, breitesteStelle: 0.61, auge: 76, iris: 0.56, horn: 1.05, fluegel: 0, arm: 0.26,
    haltung: { links: { knick: [1.0, 0.1], hand: [0.8, -0.75] }, rechts: { knick: [1.0, 0.1], hand: [0.8, -0.75] } },
    flecken: 5, locke: false, schwanz: 0.9, braue: true, lachen: 0, mund: { breite: 0.4, tiefe: 0.66 },
  },
  {
    // Wings, still small: hands on his hips so nothing hides them.
    hoehe: 404, halbeBreite: 160, breitesteStelle: 0.62, auge: 80, iris: 0.55, horn: 1.25, fluegel: 0.7, arm: 0.26,
    haltung: { links: { knick: [1.05, 0.2], hand: [0.5, 0.55] }, rechts: { knick: [1.05, 0.2], hand: [0.5, 0.55] } },
    flecken: 5, locke: false, schwanz: 1, braue: true, lachen: 0, mund: { breite: 0.42, tiefe: 0.7 },
  },
  {
    // Fully grown: wide wings, tall horns, the widest grin, and he waves.
    hoehe: 446, halbeBreite: 170, breitesteStelle: 0.63, auge: 84, iris: 0.54, horn: 1.45, fluegel: 1, arm: 0.27,
    haltung: { links: { knick: [1.05, 0.2], hand: [0.5, 0.55] }, rechts: { knick: [0.8, -0.15], hand: [0.42, -1.0] }, winkt: true },
    flecken: 5, locke: false, schwanz: 1, braue: true, lachen: 0, mund: { breite: 0.45, tiefe: 0.74 },
  },
];

function pfad(d: string, fuellung: string): string {
  return `<path d="${d}" fill="${fuellung}" stroke="${FARBE.umriss}" stroke-width="${STRICH}" stroke-linejoin="round" stroke-linecap="round"/>`;
}

function verlaeufe(): string {
  return `<defs>
  <radialGradient id="haut" cx="0.36" cy="0.22" r="0.9">
    <stop offset="0" stop-color="${FARBE.hautHell}"/>
    <stop offset="0.42" stop-color="${FARBE.haut}"/>
    <stop offset="0.82" stop-color="${FARBE.hautTief}"/>
    <stop offset="1" stop-color="${FARBE.hautSchatten}"/>
  </radialGradient>
  <radialGradient id="glied" cx="0.35" cy="0.3" r="0.85">
    <stop offset="0" stop-color="${FARBE.haut}"/>
    <stop offset="1" stop-color="${FARBE.hautTief}"/>
  </radialGradient>
  <linearGradient id="bauch" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="${FARBE.bauchHell}"/>
    <stop offset="1" stop-color="${FARBE.bauch}"/>
  </linearGradient>
  <linearGradient id="horn" x1="0" y1="1" x2="0" y2="0">
    <stop offset="0" stop-color="${FARBE.hornTief}"/>
    <stop offset="0.45" stop-color="${FARBE.horn}"/>
    <stop offset="1" stop-color="${FARBE.hornHell}"/>
  </linearGradient>
  <radialGradient id="auge" cx="0.45" cy="0.38" r="0.7">
    <stop offset="0.72" stop-color="${FARBE.weiss}"/>
    <stop offset="1" stop-color="${FARBE.augeSchatten}"/>
  </radialGradient>
  <radialGradient id="iris" cx="0.5" cy="0.65" r="0.6">
    <stop offset="0" stop-color="${FARBE.irisHell}"/>
    <stop offset="1" stop-color="${FARBE.iris}"/>
  </radialGradient>
  <linearGradient id="fluegel" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="${FARBE.fluegelHell}"/>
    <stop offset="1" stop-color="${FARBE.fluegel}"/>
  </linearGradient>
</defs>`;
}

function mass(g: Gestalt): Mass {
  const mitte = BREITE / 2;
  const oben = BODEN - g.hoehe;
  const unten = BODEN - g.hoehe * 0.06;
  const breitY = oben + (unten - oben) * g.breitesteStelle;
  const augeY = oben + (breitY - oben) * 0.64;
  return { g, mitte, boden: BODEN, oben, unten, breitY, augeY };
}

/** Where the eye of a stage sits in its picture, in pixels: centre and radius. */
export function augeVon(stufe: number): { x: number; y: number; r: number } {
  const g = GESTALTEN[stufe];
  if (!g) throw new Error("Keine Stufe " + stufe);
  const m = mass(g);
  return { x: m.mitte, y: m.augeY, r: g.auge };
}

/** The body outline: a soft pear, rounder in the young stages. */
function koerperPfad(m: Mass): string {
  const { mitte: x, oben: t, unten: b, breitY: w } = m;
  const h = m.g.halbeBreite;
  const rechts =
    `C ${z(x + h * 0.64)} ${z(t)} ${z(x + h)} ${z(w - (w - t) * 0.56)} ${z(x + h)} ${z(w)} ` +
    `C ${z(x + h)} ${z(w + (b - w) * 0.62)} ${z(x + h * 0.72)} ${z(b)} ${z(x)} ${z(b)}`;
  // Down the right side, then the left side mirrored back up.
  const links =
    `C ${z(x - h * 0.72)} ${z(b)} ${z(x - h)} ${z(w + (b - w) * 0.62)} ${z(x - h)} ${z(w)} ` +
    `C ${z(x - h)} ${z(w - (w - t) * 0.56)} ${z(x - h * 0.64)} ${z(t)} ${z(x)} ${z(t)}`;
  return `M ${z(x)} ${z(t)} ${rechts} ${links} Z`;
}

function fuesse(m: Mass): string {
  const { g, mitte, boden } = m;
  const rx = 26 + g.hoehe * 0.065;
  const ry = 15 + g.hoehe * 0.028;
  return ([-1, 1] as const)
    .map((s) => {
      const x = mitte + s * g.halbeBreite * 0.5;
      const y = boden - ry;
      const zehen = [-0.45, 0, 0.45]
        .map((t) => `<path d="M ${z(x + t * rx)} ${z(y + ry * 0.25)} L ${z(x + t * rx)} ${z(y + ry * 0.85)}" stroke="${FARBE.umriss}" stroke-width="3.5" stroke-linecap="round"/>`)
        .join("");
      return `<ellipse cx="${z(x)}" cy="${z(y)}" rx="${z(rx)}" ry="${z(ry)}" fill="url(#glied)" stroke="${FARBE.umriss}" stroke-width="${STRICH}"/>` + zehen;
    })
    .join("");
}

/** Where the mouth sits: its top line's height, half width and depth. */
function mundMass(m: Mass): { y: number; w: number; tief: number } {
  const { g, augeY } = m;
  const w = g.halbeBreite * g.mund.breite;
  return { y: augeY + g.auge + 12 + g.hoehe * 0.015, w, tief: w * g.mund.tiefe };
}

function bauch(m: Mass): string {
  const { g, mitte, unten } = m;
  const { y, tief } = mundMass(m);
  const oberkante = y + tief * 1.2 + 12;
  const ry = (unten - oberkante) * 0.6;
  return `<ellipse cx="${z(mitte)}" cy="${z(oberkante + ry)}" rx="${z(g.halbeBreite * 0.64)}" ry="${z(ry)}" fill="url(#bauch)"/>`;
}

/** A single curl of hair on the head of the young monster. */
function locke(m: Mass): string {
  if (!m.g.locke) return "";
  const x = m.mitte;
  const t = m.oben;
  const d = `M ${z(x - 4)} ${z(t + 10)} C ${z(x - 10)} ${z(t - 18)} ${z(x + 12)} ${z(t - 38)} ${z(x + 27)} ${z(t - 24)} C ${z(x + 38)} ${z(t - 13)} ${z(x + 25)} ${z(t + 2)} ${z(x + 16)} ${z(t - 9)}`;
  return (
    `<path d="${d}" fill="none" stroke="${FARBE.umriss}" stroke-width="${z(13 + 2 * STRICH)}" stroke-linecap="round" stroke-linejoin="round"/>` +
    `<path d="${d}" fill="none" stroke="${FARBE.haut}" stroke-width="13" stroke-linecap="round" stroke-linejoin="round"/>`
  );
}

/** Soft light on the upper left of the head, as if from a window. */
function glanz(m: Mass): string {
  const { g, mitte, oben, augeY } = m;
  const h = g.halbeBreite;
  const x0 = mitte - h * 0.8;
  const y0 = augeY - (augeY - oben) * 0.1;
  const x1 = mitte - h * 0.44;
  const y1 = oben + (augeY - oben) * 0.22;
  return `<path d="M ${z(x0)} ${z(y0)} Q ${z(x0 + 4)} ${z(y1 + 6)} ${z(x1)} ${z(y1)}" fill="none" stroke="${FARBE.glanz}" stroke-width="12" stroke-linecap="round"/>`;
}

/**
 * The one big eye, always wide open and bright. The grown-up stages add a brow lifted
 * on one side (proud), then a cheek pushing up under the eye, which makes it smile.
 */
function auge(m: Mass): string {
  const { g, mitte: x, augeY: y } = m;
  const r = g.auge;
  if (g.augeZu) {
    // Laughing so hard the eye closes: a thick arch, the way children draw joy.
    const d = `M ${z(x - r * 0.78)} ${z(y + r * 0.22)} Q ${z(x)} ${z(y - r * 0.95)} ${z(x + r * 0.78)} ${z(y + r * 0.22)}`;
    return `<path d="${d}" fill="none" stroke="${FARBE.umriss}" stroke-width="${z(r * 0.24)}" stroke-linecap="round"/>`;
  }
  const ir = r * g.iris;
  const ix = x + r * 0.05;
  const iy = y + r * 0.06;
  let s =
    `<circle cx="${z(x)}" cy="${z(y)}" r="${z(r)}" fill="url(#auge)" stroke="${FARBE.umriss}" stroke-width="${STRICH}"/>` +
    `<circle cx="${z(ix)}" cy="${z(iy)}" r="${z(ir)}" fill="url(#iris)"/>` +
    `<circle cx="${z(ix)}" cy="${z(iy)}" r="${z(ir * 0.52)}" fill="${FARBE.pupille}"/>` +
    `<circle cx="${z(ix - ir * 0.36)}" cy="${z(iy - ir * 0.38)}" r="${z(ir * 0.32)}" fill="${FARBE.weiss}"/>` +
    `<circle cx="${z(ix + ir * 0.4)}" cy="${z(iy + ir * 0.3)}" r="${z(ir * 0.13)}" fill="${FARBE.weiss}"/>`;
  if (g.lachen > 0) {
    // The lower lid rises in an upward curve: a smiling eye, not a sleepy one.
    const ly = y + r - 2 * r * g.lachen;
    const dx = Math.sqrt(Math.max(0, r * r - (ly - y) ** 2));
    s += `<path d="M ${z(x - dx)} ${z(ly)} Q ${z(x)} ${z(ly - r * 0.22)} ${z(x + dx)} ${z(ly)} A ${z(r)} ${z(r)} 0 0 1 ${z(x - dx)} ${z(ly)} Z" fill="${FARBE.haut}" stroke="${FARBE.umriss}" stroke-width="${STRICH}" stroke-linejoin="round"/>`;
  }
  if (g.braue) {
    // Arched and lifted on the right: cheeky, never a frown.
    const d = `M ${z(x - r * 0.72)} ${z(y - r * 1.16)} Q ${z(x - r * 0.05)} ${z(y - r * 1.7)} ${z(x + r * 0.78)} ${z(y - r * 1.28)}`;
    s += `<path d="${d}" fill="none" stroke="${FARBE.umriss}" stroke-width="${z(9 + r * 0.05)}" stroke-linecap="round"/>`;
  }
  return s;
}

/** The fanged grin: wider and deeper with every stage. */
function mund(m: Mass): string {
  const x = m.mitte;
  const { y, w, tief } = mundMass(m);
  const d = `M ${z(x - w)} ${z(y)} Q ${z(x)} ${z(y + w * 0.16)} ${z(x + w)} ${z(y)} Q ${z(x + w * 0.78)} ${z(y + tief * 1.25)} ${z(x)} ${z(y + tief * 1.2)} Q ${z(x - w * 0.78)} ${z(y + tief * 1.25)} ${z(x - w)} ${z(y)} Z`;
  const zunge = `<path d="M ${z(x - w * 0.48)} ${z(y + tief * 0.98)} Q ${z(x)} ${z(y + tief * 0.4)} ${z(x + w * 0.48)} ${z(y + tief * 0.98)} Q ${z(x)} ${z(y + tief * 1.26)} ${z(x - w * 0.48)} ${z(y + tief * 0.98)} Z" fill="${FARBE.zunge}"/>`;
  const zb = 4 + w * 0.1;
  const zahn = (zx: number): string =>
    `<path d="M ${z(zx - zb)} ${z(y + 3)} L ${z(zx)} ${z(y + 3 + zb * 1.7)} L ${z(zx + zb)} ${z(y + 3)} Z" fill="${FARBE.weiss}" stroke="${FARBE.umriss}" stroke-width="2.5" stroke-linejoin="round"/>`;
  const wangen = ([-1, 1] as const)
    .map((s) => `<ellipse cx="${z(x + s * (w + 22 + m.g.halbeBreite * 0.05))}" cy="${z(y - 6)}" rx="${z(12 + w * 0.1)}" ry="${z(8 + w * 0.06)}" fill="${FARBE.wange}"/>`)
    .join("");
  return (
    wangen +
    `<path d="${d}" fill="${FARBE.mund}" stroke="${FARBE.umriss}" stroke-width="${STRICH * 0.8}" stroke-linejoin="round"/>` +
    zunge +
    zahn(x - w * 0.42) +
    zahn(x + w * 0.42)
  );
}

/** The whole picture of one stage, in its own pose or in one of the result poses, as SVG text. */
export function mumpelSvg(stufe: number, pose?: Pose): string {
  const gestalt = GESTALTEN[stufe];
  if (!gestalt) throw new Error("Keine Stufe " + stufe);
  const g = pose === undefined ? gestalt : inPose(gestalt, stufe, pose);
  const m = mass(g);
  const koerper = koerperPfad(m);
  const teile = [
    fluegel(m, -1),
    fluegel(m, 1),
    schwanz(m),
    horn(m, -1),
    horn(m, 1),
    armen(m),
    locke(m),
    fuesse(m),
    pfad(koerper, "url(#haut)"),
    // Belly and spots stay inside the body's outline.
    `<clipPath id="koerper"><path d="${koerper}"/></clipPath><g clip-path="url(#koerper)">${bauch(m)}${flecken(m)}</g>`,
    // The outline once more on top, so the clipped parts meet it cleanly.
    `<path d="${koerper}" fill="none" stroke="${FARBE.umriss}" stroke-width="${STRICH}"/>`,
    glanz(m),
    auge(m),
    mund(m),
    funken(m),
  ];
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${BREITE}" height="${HOEHE}" viewBox="0 0 ${BREITE} ${HOEHE}">\n${verlaeufe()}\n${teile.filter(Boolean).join("\n")}\n</svg>\n`;
}
