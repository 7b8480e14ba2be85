/**
 * Draws Mumpel, the blue one-eyed monster, as SVG at each of his six growth stages.
 * One drawing with a few proportions per stage keeps him the same character while he
 * grows: a round baby with horn buds, then taller, with real horns from stage 3 and
 * wings from stage 4. Every colour is opaque, so shading never turns muddy over the blue.
 */

/** Width and height of every stage picture, in pixels. */
export const BREITE = 533;
export const HOEHE = 640;

/** The proportions that change as Mumpel grows. */
interface Gestalt {
  /** Height of the body from the soles to the top of the head. */
  hoehe: number;
  /** Half the body's widest width. */
  halbeBreite: number;
  /** Where the body is widest, as a share of its height from the top. */
  breitesteStelle: number;
  /** Radius of the eye. */
  auge: number;
  /** Upper eyelid over the eye, as a share of the eye's height (0: wide open). */
  lid: number;
  /** Horn size: below 1 round buds, from 1 real curved horns. */
  horn: number;
  /** Wing span as a share of the full wings; 0 for none. */
  fluegel: number;
  /** Arm length as a share of the body height. */
  arm: number;
  /** The right arm waves. */
  winkt: boolean;
  /** Dark spots on the head. */
  flecken: number;
  /** The baby's curl on top of the head. */
  locke: boolean;
}

/** The six stages, from the newly hatched to the fully grown monster. */
export const GESTALTEN: readonly Gestalt[] = [
  { hoehe: 350, halbeBreite: 168, breitesteStelle: 0.58, auge: 84, lid: 0, horn: 0.35, fluegel: 0, arm: 0.16, winkt: false, flecken: 0, locke: true },
  { hoehe: 380, halbeBreite: 170, breitesteStelle: 0.6, auge: 85, lid: 0, horn: 0.55, fluegel: 0, arm: 0.18, winkt: false, flecken: 2, locke: true },
  { hoehe: 412, halbeBreite: 171, breitesteStelle: 0.62, auge: 86, lid: 0.08, horn: 0.75, fluegel: 0, arm: 0.2, winkt: false, flecken: 3, locke: false },
  { hoehe: 446, halbeBreite: 171, breitesteStelle: 0.63, auge: 86, lid: 0.14, horn: 1.0, fluegel: 0, arm: 0.22, winkt: false, flecken: 3, locke: false },
  { hoehe: 480, halbeBreite: 168, breitesteStelle: 0.64, auge: 87, lid: 0.16, horn: 1.15, fluegel: 0.8, arm: 0.23, winkt: false, flecken: 4, locke: false },
  { hoehe: 512, halbeBreite: 168, breitesteStelle: 0.65, auge: 88, lid: 0.18, horn: 1.3, fluegel: 1, arm: 0.25, winkt: true, flecken: 4, locke: false },
];

const FARBE = {
  umriss: "#1b4780",
  hautHell: "#7ec3f2",
  haut: "#3f8fd0",
  hautTief: "#2d6fb3",
  hautSchatten: "#2a64a6",
  bauchHell: "#cdeafc",
  bauch: "#a6d7f6",
  fleck: "#3179bd",
  glanz: "#bfe3fb",
  hornHell: "#ffe89a",
  horn: "#f0c24a",
  hornTief: "#d89e2a",
  hornUmriss: "#9a6b12",
  iris: "#2a4fa8",
  irisHell: "#4f86d6",
  pupille: "#0b1530",
  weiss: "#ffffff",
  augeSchatten: "#dde7f3",
  mund: "#3a1633",
  zunge: "#f27d93",
  wange: "#f7a9c4",
  fluegelHell: "#bfe6fb",
  fluegel: "#8fd0f5",
  fluegelAder: "#2f72b3",
};

/** Outline width, the same in every stage so the stages look drawn with one pen. */
const STRICH = 7;

const z = (n: number): string => (Math.round(n * 10) / 10).toString();

function pfad(d: string, fuellung: string, extra = ""): string {
  return `<path d="${d}" fill="${fuellung}" stroke="${FARBE.umriss}" stroke-width="${STRICH}" stroke-linejoin="round" stroke-linecap="round"${extra}/>`;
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
    <stop offset="0.7" stop-color="${FARBE.weiss}"/>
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

/** The geometry every part hangs on, worked out once per stage. */
interface Mass {
  g: Gestalt;
  mitte: number;
  boden: number;
  oben: number;
  unten: number;
  breitY: number;
  augeY: number;
}

function mass(g: Gestalt): Mass {
  const mitte = BREITE / 2;
  const boden = HOEHE - 14;
  const oben = boden - g.hoehe;
  const unten = boden - g.hoehe * 0.06;
  const breitY = oben + (unten - oben) * g.breitesteStelle;
  const augeY = oben + (breitY - oben) * 0.56;
  return { g, mitte, boden, oben, unten, breitY, augeY };
}

/** The body outline: a soft pear, rounder in the young stages. */
function koerperPfad(m: Mass): string {
  const { mitte: x, oben: t, unten: b, breitY: w } = m;
  const h = m.g.halbeBreite;
  const seite = (s: number): string =>
    `C ${z(x + s * h * 0.64)} ${z(t)} ${z(x + s * h)} ${z(w - (w - t) * 0.56)} ${z(x + s * h)} ${z(w)} ` +
    `C ${z(x + s * h)} ${z(w + (b - w) * 0.62)} ${z(x + s * h * 0.72)} ${z(b)} ${z(x)} ${z(b)}`;
  // Right side down, then the left side mirrored back up.
  const links =
    `C ${z(x - h * 0.72)} ${z(b)} ${z(x - h)} ${z(w + (b - w) * 0.62)} ${z(x - h)} ${z(w)} ` +
    `C ${z(x - h)} ${z(w - (w - t) * 0.56)} ${z(x - h * 0.64)} ${z(t)} ${z(x)} ${z(t)}`;
  return `M ${z(x)} ${z(t)} ${seite(1)} ${links} Z`;
}

/** A point on a quadratic curve and the curve's unit normal there. */
function aufKurve(p0: [number, number], p1: [number, number], p2: [number, number], t: number): { x: number; y: number; nx: number; ny: number } {
  const u = 1 - t;
  const x = u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0];
  const y = u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1];
  const dx = 2 * u * (p1[0] - p0[0]) + 2 * t * (p2[0] - p1[0]);
  const dy = 2 * u * (p1[1] - p0[1]) + 2 * t * (p2[1] - p1[1]);
  const l = Math.hypot(dx, dy) || 1;
  return { x, y, nx: -dy / l, ny: dx / l };
}

/**
 * A horn grown along a curved centre line: wide at the root, tapering to a round tip.
 * The same shape serves the buds of the young stages, only short and blunt.
 */
function horn(m: Mass, s: 1 | -1): string {
  const { g, mitte, oben } = m;
  const h = g.halbeBreite;
  const fx = mitte + s * h * 0.52;
  const fy = oben + (m.breitY - oben) * 0.16;
  const knospe = g.horn < 1;
  const laenge = knospe ? 8 + 34 * g.horn : 62 + 40 * (g.horn - 1) * 2;
  const wurzel = knospe ? 19 + 12 * g.horn : 27 + 6 * g.horn;
  const spitze = knospe ? wurzel * 0.62 : 8;
  // The line leans outwards, and the real horns curl back in a little at the tip.
  const p0: [number, number] = [fx, fy + 10];
  const p1: [number, number] = [fx + s * laenge * (knospe ? 0.25 : 0.75), fy - laenge * (knospe ? 0.6 : 0.55)];
  const p2: [number, number] = [fx + s * laenge * (knospe ? 0.3 : 0.55), fy - laenge * (knospe ? 0.85 : 1.15)];
  const schritte = 14;
  const aussen: string[] = [];
  const innen: string[] = [];
  for (let i = 0; i <= schritte; i++) {
    const t = i / schritte;
    const k = aufKurve(p0, p1, p2, t);
    const b = wurzel + (spitze - wurzel) * Math.pow(t, 0.9);
    aussen.push(`${z(k.x + k.nx * b)} ${z(k.y + k.ny * b)}`);
    innen.push(`${z(k.x - k.nx * b)} ${z(k.y - k.ny * b)}`);
  }
  // A round tip: the outline runs on past the end of the centre line and turns back.
  const ende = aufKurve(p0, p1, p2, 1);
  const tx = ende.ny;
  const ty = -ende.nx;
  const richtung = tx * (p2[0] - p1[0]) + ty * (p2[1] - p1[1]) >= 0 ? 1 : -1;
  const kappeX = ende.x + richtung * tx * spitze * 1.9;
  const kappeY = ende.y + richtung * ty * spitze * 1.9;
  const d = `M ${aussen.join(" L ")} Q ${z(kappeX)} ${z(kappeY)} ${innen[schritte]} L ${innen.reverse().join(" L ")} Z`;
  const id = `horn-${s === 1 ? "r" : "l"}`;
  let ringe = "";
  if (!knospe) {
    // Soft ridges across the horn, clipped to its outline.
    ringe = [0.3, 0.52, 0.72]
      .map((t) => {
        const k = aufKurve(p0, p1, p2, t);
        const b = (wurzel + (spitze - wurzel) * Math.pow(t, 0.9)) * 1.3;
        return `<path d="M ${z(k.x + k.nx * b)} ${z(k.y + k.ny * b)} Q ${z(k.x + 3)} ${z(k.y - 6)} ${z(k.x - k.nx * b)} ${z(k.y - k.ny * b)}" fill="none" stroke="${FARBE.hornTief}" stroke-width="4" stroke-linecap="round"/>`;
      })
      .join("");
  }
  const glanzK = aufKurve(p0, p1, p2, 0.35);
  const licht = `<ellipse cx="${z(glanzK.x - s * wurzel * 0.35)}" cy="${z(glanzK.y)}" rx="${z(wurzel * 0.16)}" ry="${z(laenge * 0.16)}" fill="${FARBE.hornHell}" transform="rotate(${z(s * 18)} ${z(glanzK.x)} ${z(glanzK.y)})"/>`;
  return (
    `<clipPath id="${id}"><path d="${d}"/></clipPath>` +
    `<path d="${d}" fill="url(#horn)"/>` +
    `<g clip-path="url(#${id})">${ringe}${licht}</g>` +
    `<path d="${d}" fill="none" stroke="${FARBE.hornUmriss}" stroke-width="${STRICH * 0.85}" stroke-linejoin="round"/>`
  );
}

/**
 * Bat-like wings peeking out from behind the shoulders: the upper edge rises to a
 * clawed tip, and the outer edge comes back down in scallops between the bones.
 */
function fluegel(m: Mass, s: 1 | -1): string {
  const { g, mitte } = m;
  if (g.fluegel <= 0) return "";
  const h = g.halbeBreite;
  const ax = mitte + s * h * 0.55;
  const ay = m.oben + (m.augeY - m.oben) * 0.9;
  // The tip stays inside the picture: at most 248 px from the middle.
  const tx = mitte + s * Math.min(248, h + 30 + 55 * g.fluegel);
  const ty = m.oben + 10 - 40 * g.fluegel;
  const hoehe = (m.breitY - ty) * 0.92;
  const punkte: [number, number][] = [
    [tx - s * 4, ty + hoehe * 0.36],
    [tx - s * (18 + 10 * (1 - g.fluegel)), ty + hoehe * 0.66],
    [mitte + s * (h * 0.9), ty + hoehe * 0.95],
  ];
  let d =
    `M ${z(ax)} ${z(ay)} ` +
    `C ${z(ax + s * 14)} ${z(ty + 30)} ${z(tx - s * 70)} ${z(ty - 12)} ${z(tx)} ${z(ty)} `;
  let vorher: [number, number] = [tx, ty];
  for (const p of punkte) {
    // Each scallop bites inwards, towards the body.
    const mx = (vorher[0] + p[0]) / 2 - s * 26;
    const my = (vorher[1] + p[1]) / 2;
    d += `Q ${z(mx)} ${z(my)} ${z(p[0])} ${z(p[1])} `;
    vorher = p;
  }
  d += `L ${z(mitte + s * h * 0.5)} ${z(ty + hoehe * 0.95)} Z`;
  const knochen = punkte
    .slice(0, 2)
    .map(
      ([x, y]) =>
        `<path d="M ${z(ax)} ${z(ay + 10)} Q ${z((ax + x) / 2)} ${z((ay + y) / 2 - 20)} ${z(x - s * 6)} ${z(y - 4)}" fill="none" stroke="${FARBE.fluegelAder}" stroke-width="5" stroke-linecap="round"/>`,
    )
    .join("");
  const kralle = `<path d="M ${z(tx - s * 9)} ${z(ty + 4)} Q ${z(tx + s * 4)} ${z(ty - 8)} ${z(tx + s * 10)} ${z(ty - 20)} Q ${z(tx + s * 12)} ${z(ty - 2)} ${z(tx + s * 2)} ${z(ty + 10)} Z" fill="url(#horn)" stroke="${FARBE.hornUmriss}" stroke-width="3" stroke-linejoin="round"/>`;
  return pfad(d, "url(#fluegel)") + knochen + kralle;
}

/** A rounded arm from behind the body, drawn as an outlined stroke with a round hand. */
function arm(m: Mass, s: 1 | -1): string {
  const { g, mitte, breitY } = m;
  const h = g.halbeBreite;
  const lang = g.hoehe * g.arm;
  const dicke = 30 + g.hoehe * 0.03;
  const sx = mitte + s * (h - 30);
  const sy = breitY - 20;
  let kx: number, ky: number, hx: number, hy: number;
  if (g.winkt && s === 1) {
    // Raised and waving, the hand up beside the head.
    kx = sx + lang * 0.8;
    ky = sy - lang * 0.05;
    hx = sx + lang * 0.55;
    hy = sy - lang * 0.95;
  } else {
    kx = sx + s * lang * 0.75;
    ky = sy + lang * 0.35;
    hx = sx + s * lang * 0.7;
    hy = sy + lang * 0.95;
  }
  const d = `M ${z(sx)} ${z(sy)} Q ${z(kx)} ${z(ky)} ${z(hx)} ${z(hy)}`;
  const r = dicke * 0.72;
  const finger = (g.winkt && s === 1 ? [-0.9, -0.35, 0.2] : [0.4, 1.0, 1.6])
    .map((w) => {
      const a = -Math.PI / 2 + w * (s === 1 ? 1 : -1);
      return `<circle cx="${z(hx + Math.cos(a) * r * 0.95)}" cy="${z(hy + Math.sin(a) * r * 0.95)}" r="${z(r * 0.36)}" fill="${FARBE.haut}" stroke="${FARBE.umriss}" stroke-width="${STRICH * 0.7}"/>`;
    })
    .join("");
  return (
    `<path d="${d}" fill="none" stroke="${FARBE.umriss}" stroke-width="${z(dicke + 2 * STRICH)}" stroke-linecap="round"/>` +
    `<path d="${d}" fill="none" stroke="${FARBE.haut}" stroke-width="${z(dicke)}" stroke-linecap="round"/>` +
    finger +
    `<circle cx="${z(hx)}" cy="${z(hy)}" r="${z(r)}" fill="${FARBE.haut}" stroke="${FARBE.umriss}" stroke-width="${STRICH}"/>` +
    `<circle cx="${z(hx - r * 0.3)}" cy="${z(hy - r * 0.3)}" r="${z(r * 0.28)}" fill="${FARBE.hautHell}"/>`
  );
}

function fuesse(m: Mass): string {
  const { g, mitte, boden } = m;
  const h = g.halbeBreite;
  const rx = 44 + g.hoehe * 0.04;
  const ry = 22 + g.hoehe * 0.02;
  return ([-1, 1] as const)
    .map((s) => {
      const x = mitte + s * h * 0.5;
      const y = boden - ry;
      const zehen = [-0.45, 0, 0.45]
        .map((t) => `<path d="M ${z(x + t * rx)} ${z(y + ry * 0.25)} L ${z(x + t * rx)} ${z(y + ry * 0.85)}" stroke="${FARBE.umriss}" stroke-width="3.5" stroke-linecap="round"/>`)
        .join("");
      return `<ellipse cx="${z(x)}" cy="${z(y)}" rx="${z(rx)}" ry="${z(ry)}" fill="url(#glied)" stroke="${FARBE.umriss}" stroke-width="${STRICH}"/>` + zehen;
    })
    .join("");
}

function bauch(m: Mass): string {
  const { g, mitte, unten } = m;
  const rx = g.halbeBreite * 0.66;
  const oberkante = mundUnten(m) + 14;
  const ry = (unten - oberkante) * 0.56;
  const cy = oberkante + ry;
  return `<ellipse cx="${z(mitte)}" cy="${z(cy)}" rx="${z(rx)}" ry="${z(ry)}" fill="url(#bauch)"/>`;
}

function flecken(m: Mass): string {
  const { g, mitte, oben, augeY } = m;
  const h = g.halbeBreite;
  const orte: [number, number, number][] = [
    [-0.62, 0.55, 9],
    [0.66, 0.45, 8],
    [-0.2, 0.14, 7],
    [0.74, 0.9, 6],
  ];
  return orte
    .slice(0, g.flecken)
    .map(([fx, fy, r]) => `<ellipse cx="${z(mitte + fx * h)}" cy="${z(oben + (augeY - oben) * fy)}" rx="${z(r * 1.25)}" ry="${z(r)}" fill="${FARBE.fleck}"/>`)
    .join("");
}

/** A single curl of hair on the head of the newly hatched monster. */
function locke(m: Mass): string {
  if (!m.g.locke) return "";
  const x = m.mitte;
  const t = m.oben;
  const d = `M ${z(x - 4)} ${z(t + 10)} C ${z(x - 10)} ${z(t - 16)} ${z(x + 10)} ${z(t - 34)} ${z(x + 24)} ${z(t - 22)} C ${z(x + 34)} ${z(t - 12)} ${z(x + 22)} ${z(t + 2)} ${z(x + 14)} ${z(t - 8)}`;
  return (
    `<path d="${d}" fill="none" stroke="${FARBE.umriss}" stroke-width="${z(12 + 2 * STRICH)}" stroke-linecap="round" stroke-linejoin="round"/>` +
    `<path d="${d}" fill="none" stroke="${FARBE.haut}" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>`
  );
}

/** Soft light on the upper left of the head, as if from a window. */
function glanz(m: Mass): string {
  const { g, mitte, oben, augeY } = m;
  const h = g.halbeBreite;
  const x0 = mitte - h * 0.78;
  const y0 = augeY - (augeY - oben) * 0.05;
  const x1 = mitte - h * 0.42;
  const y1 = oben + (augeY - oben) * 0.2;
  return `<path d="M ${z(x0)} ${z(y0)} Q ${z(x0 + 4)} ${z(y1 + 6)} ${z(x1)} ${z(y1)}" fill="none" stroke="${FARBE.glanz}" stroke-width="13" stroke-linecap="round"/>`;
}

function auge(m: Mass): string {
  const { g, mitte: x, augeY: y } = m;
  const r = g.auge;
  const ir = r * 0.56;
  const ix = x + r * 0.06;
  const iy = y + r * 0.1;
  let s =
    `<circle cx="${z(x)}" cy="${z(y)}" r="${z(r)}" fill="url(#auge)" stroke="${FARBE.umriss}" stroke-width="${STRICH}"/>` +
    `<circle cx="${z(ix)}" cy="${z(iy)}" r="${z(ir)}" fill="url(#iris)"/>` +
    `<circle cx="${z(ix)}" cy="${z(iy)}" r="${z(ir * 0.55)}" fill="${FARBE.pupille}"/>` +
    `<circle cx="${z(ix - ir * 0.38)}" cy="${z(iy - ir * 0.4)}" r="${z(ir * 0.3)}" fill="${FARBE.weiss}"/>` +
    `<circle cx="${z(ix + ir * 0.38)}" cy="${z(iy + ir * 0.32)}" r="${z(ir * 0.12)}" fill="${FARBE.weiss}"/>`;
  if (g.lid > 0) {
    // A heavy upper lid: the dry, knowing look of the older Mumpel.
    const ly = y - r + 2 * r * g.lid;
    const dx = Math.sqrt(Math.max(0, r * r - (ly - y) ** 2));
    s +=
      `<path d="M ${z(x - dx)} ${z(ly)} A ${z(r)} ${z(r)} 0 0 1 ${z(x + dx)} ${z(ly)} Q ${z(x)} ${z(ly + r * 0.1)} ${z(x - dx)} ${z(ly)} Z" fill="${FARBE.haut}" stroke="${FARBE.umriss}" stroke-width="${STRICH}" stroke-linejoin="round"/>`;
  }
  return s;
}

/** Where the mouth sits: its top line's height, half width and depth. */
function mundMass(m: Mass): { y: number; w: number; tief: number } {
  const { g, augeY } = m;
  return { y: augeY + g.auge + 18 + g.hoehe * 0.03, w: 44 + g.hoehe * 0.05, tief: 24 + g.hoehe * 0.025 };
}

function mundUnten(m: Mass): number {
  const { y, tief } = mundMass(m);
  return y + tief * 1.2;
}

function mund(m: Mass): string {
  const x = m.mitte;
  const { y, w, tief } = mundMass(m);
  const d = `M ${z(x - w)} ${z(y)} Q ${z(x)} ${z(y + 10)} ${z(x + w)} ${z(y)} Q ${z(x + w * 0.75)} ${z(y + tief * 1.25)} ${z(x)} ${z(y + tief * 1.2)} Q ${z(x - w * 0.75)} ${z(y + tief * 1.25)} ${z(x - w)} ${z(y)} Z`;
  const zunge = `<path d="M ${z(x - w * 0.46)} ${z(y + tief * 0.95)} Q ${z(x)} ${z(y + tief * 0.35)} ${z(x + w * 0.46)} ${z(y + tief * 0.95)} Q ${z(x)} ${z(y + tief * 1.25)} ${z(x - w * 0.46)} ${z(y + tief * 0.95)} Z" fill="${FARBE.zunge}"/>`;
  const zahn = (zx: number): string =>
    `<path d="M ${z(zx - 8)} ${z(y + 3.5)} L ${z(zx)} ${z(y + 17)} L ${z(zx + 8)} ${z(y + 3.5)} Z" fill="${FARBE.weiss}" stroke="${FARBE.umriss}" stroke-width="2.5" stroke-linejoin="round"/>`;
  const wangen = ([-1, 1] as const)
    .map((s) => `<ellipse cx="${z(x + s * (w + 30))}" cy="${z(y - 4)}" rx="17" ry="11" fill="${FARBE.wange}"/>`)
    .join("");
  return wangen + `<path d="${d}" fill="${FARBE.mund}" stroke="${FARBE.umriss}" stroke-width="${STRICH * 0.8}" stroke-linejoin="round"/>` + zunge + zahn(x - w * 0.42) + zahn(x + w * 0.42);
}

/** The whole picture of one stage as SVG text. */
export function mumpelSvg(stufe: number): string {
  const g = GESTALTEN[stufe];
  if (!g) throw new Error("Keine Stufe " + stufe);
  const m = mass(g);
  const teile = [
    fluegel(m, -1),
    fluegel(m, 1),
    horn(m, -1),
    horn(m, 1),
    arm(m, -1),
    arm(m, 1),
    locke(m),
    fuesse(m),
    pfad(koerperPfad(m), "url(#haut)"),
    // Belly and spots stay inside the body's outline.
    `<clipPath id="koerper"><path d="${koerperPfad(m)}"/></clipPath><g clip-path="url(#koerper)">${bauch(m)}${flecken(m)}</g>`,
    // The outline once more on top, so the clipped parts meet it cleanly.
    `<path d="${koerperPfad(m)}" fill="none" stroke="${FARBE.umriss}" stroke-width="${STRICH}"/>`,
    glanz(m),
    auge(m),
    mund(m),
  ];
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${BREITE}" height="${HOEHE}" viewBox="0 0 ${BREITE} ${HOEHE}">\n${verlaeufe()}\n${teile.filter(Boolean).join("\n")}\n</svg>\n`;
}
