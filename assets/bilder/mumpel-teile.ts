/**
 * The parts of Mumpel that grow on him stage by stage: horns, wings, arms in their
 * poses, spots and the tail. Each takes the stage's geometry and answers SVG text.
 */
import { FARBE, STRICH, z, type Arm, type Mass } from "./mumpel-art.js";

type P = [number, number];

/** A point on a quadratic curve and the curve's unit normal there. */
function aufKurve(p0: P, p1: P, p2: P, t: number): { x: number; y: number; nx: number; ny: number } {
  const u = 1 - t;
  const x = u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0];
  const y = u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1];
  const dx = 2 * u * (p1[0] - p0[0]) + 2 * t * (p2[0] - p1[0]);
  const dy = 2 * u * (p1[1] - p0[1]) + 2 * t * (p2[1] - p1[1]);
  const l = Math.hypot(dx, dy) || 1;
  return { x, y, nx: -dy / l, ny: dx / l };
}

/** A limb or tail: a thick stroke in the outline colour with the skin drawn inside it. */
function glied(d: string, dicke: number, farbe: string = FARBE.haut): string {
  return (
    `<path d="${d}" fill="none" stroke="${FARBE.umriss}" stroke-width="${z(dicke + 2 * STRICH)}" stroke-linecap="round" stroke-linejoin="round"/>` +
    `<path d="${d}" fill="none" stroke="${farbe}" stroke-width="${z(dicke)}" stroke-linecap="round" stroke-linejoin="round"/>`
  );
}

/**
 * A horn grown along a curved centre line: wide at the root, tapering to a round tip.
 * The same shape serves the buds of the young stages, only short and blunt.
 */
export function horn(m: Mass, s: 1 | -1): string {
  const { g, mitte, oben } = m;
  const fx = mitte + s * g.halbeBreite * 0.52;
  const fy = oben + (m.breitY - oben) * 0.16;
  const knospe = g.horn < 1;
  const laenge = knospe ? 8 + 34 * g.horn : 62 + 80 * (g.horn - 1);
  const wurzel = knospe ? 19 + 12 * g.horn : 26 + 6 * g.horn;
  const spitze = knospe ? wurzel * 0.62 : 8;
  // The line leans outwards, and the real horns curl back in a little at the tip.
  const p0: P = [fx, fy + 10];
  const p1: P = [fx + s * laenge * (knospe ? 0.25 : 0.75), fy - laenge * (knospe ? 0.6 : 0.55)];
  const p2: P = [fx + s * laenge * (knospe ? 0.3 : 0.55), fy - laenge * (knospe ? 0.85 : 1.15)];
  const schritte = 14;
  const aussen: string[] = [];
  const innen: string[] = [];
  const breiteBei = (t: number): number => wurzel + (spitze - wurzel) * Math.pow(t, 0.9);
  for (let i = 0; i <= schritte; i++) {
    const k = aufKurve(p0, p1, p2, i / schritte);
    const b = breiteBei(i / schritte);
    aussen.push(`${z(k.x + k.nx * b)} ${z(k.y + k.ny * b)}`);
    innen.push(`${z(k.x - k.nx * b)} ${z(k.y - k.ny * b)}`);
  }
  // A round tip: the outline runs on past the end of the centre line and turns back.
  const ende = aufKurve(p0, p1, p2, 1);
  const richtung = ende.ny * (p2[0] - p1[0]) - ende.nx * (p2[1] - p1[1]) >= 0 ? 1 : -1;
  const kappeX = ende.x + richtung * ende.ny * spitze * 1.9;
  const kappeY = ende.y - richtung * ende.nx * spitze * 1.9;
  const d = `M ${aussen.join(" L ")} Q ${z(kappeX)} ${z(kappeY)} ${innen[schritte]} L ${innen.reverse().join(" L ")} Z`;
  const id = `horn-${s === 1 ? "r" : "l"}`;
  const ringe = knospe
    ? ""
    : [0.3, 0.52, 0.72]
        .map((t) => {
          const k = aufKurve(p0, p1, p2, t);
          const b = breiteBei(t) * 1.3;
          return `<path d="M ${z(k.x + k.nx * b)} ${z(k.y + k.ny * b)} Q ${z(k.x + 3)} ${z(k.y - 6)} ${z(k.x - k.nx * b)} ${z(k.y - k.ny * b)}" fill="none" stroke="${FARBE.hornTief}" stroke-width="4" stroke-linecap="round"/>`;
        })
        .join("");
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
 * Bat-like wings rising behind the shoulders: the upper edge climbs to a clawed tip,
 * and the outer edge comes back down in scallops between the bones.
 */
export function fluegel(m: Mass, s: 1 | -1): string {
  const { g, mitte } = m;
  if (g.fluegel <= 0) return "";
  const h = g.halbeBreite;
  const ax = mitte + s * h * 0.55;
  const ay = m.oben + (m.augeY - m.oben) * 0.9;
  // The tip keeps a clear margin inside the picture.
  const tx = mitte + s * Math.min(226, h + 8 + 62 * g.fluegel);
  const ty = m.oben + 14 - 50 * g.fluegel;
  const hoehe = (m.breitY - ty) * (0.72 + 0.2 * g.fluegel);
  const punkte: P[] = [
    [tx - s * 4, ty + hoehe * 0.36],
    [tx - s * (18 + 16 * (1 - g.fluegel)), ty + hoehe * 0.66],
    [mitte + s * (h * 0.9), ty + hoehe * 0.95],
  ];
  let d = `M ${z(ax)} ${z(ay)} C ${z(ax + s * 14)} ${z(ty + 30)} ${z(tx - s * 70)} ${z(ty - 12)} ${z(tx)} ${z(ty)} `;
  let vorher: P = [tx, ty];
  for (const p of punkte) {
    // Each scallop bites inwards, towards the body.
    d += `Q ${z((vorher[0] + p[0]) / 2 - s * 26)} ${z((vorher[1] + p[1]) / 2)} ${z(p[0])} ${z(p[1])} `;
    vorher = p;
  }
  d += `L ${z(mitte + s * h * 0.5)} ${z(ty + hoehe * 0.95)} Z`;
  const knochen = punkte
    .slice(0, 2)
    .map(([x, y]) => `<path d="M ${z(ax)} ${z(ay + 10)} Q ${z((ax + x) / 2)} ${z((ay + y) / 2 - 20)} ${z(x - s * 6)} ${z(y - 4)}" fill="none" stroke="${FARBE.fluegelAder}" stroke-width="5" stroke-linecap="round"/>`)
    .join("");
  const kralle = `<path d="M ${z(tx - s * 9)} ${z(ty + 4)} Q ${z(tx + s * 4)} ${z(ty - 8)} ${z(tx + s * 8)} ${z(ty - 20)} Q ${z(tx + s * 11)} ${z(ty - 2)} ${z(tx + s * 2)} ${z(ty + 10)} Z" fill="url(#horn)" stroke="${FARBE.hornUmriss}" stroke-width="3" stroke-linejoin="round"/>`;
  return `<path d="${d}" fill="url(#fluegel)" stroke="${FARBE.umriss}" stroke-width="${STRICH}" stroke-linejoin="round"/>` + knochen + kralle;
}

/** One arm from behind the body, bent at the elbow, with a round hand and three fingers. */
function arm(m: Mass, s: 1 | -1, pose: Arm): string {
  const { g, mitte, breitY } = m;
  const lang = g.hoehe * g.arm;
  const dicke = 22 + g.hoehe * 0.035;
  const sx = mitte + s * g.halbeBreite * 0.78;
  const sy = breitY - g.hoehe * 0.06;
  const kx = sx + s * pose.knick[0] * lang;
  const ky = sy + pose.knick[1] * lang;
  const hx = sx + s * pose.hand[0] * lang;
  const hy = sy + pose.hand[1] * lang;
  const r = dicke * 0.72;
  const oberarm = glied(`M ${z(sx)} ${z(sy)} Q ${z(kx)} ${z(ky)} ${z(hx)} ${z(hy)}`, dicke);
  const handflaeche = `<circle cx="${z(hx)}" cy="${z(hy)}" r="${z(r)}" fill="${FARBE.haut}" stroke="${FARBE.umriss}" stroke-width="${STRICH}"/>`;
  const licht = `<circle cx="${z(hx - r * 0.3)}" cy="${z(hy - r * 0.3)}" r="${z(r * 0.28)}" fill="${FARBE.hautHell}"/>`;
  if (pose.daumen) {
    // A fist, a little bigger than an open hand so it reads at the size of a dialog: the
    // thumb stands straight up out of it, and the curled fingers show as creases.
    const r = dicke * 0.86;
    const handflaeche = `<circle cx="${z(hx)}" cy="${z(hy)}" r="${z(r)}" fill="${FARBE.haut}" stroke="${FARBE.umriss}" stroke-width="${STRICH}"/>`;
    const licht = `<circle cx="${z(hx - r * 0.3)}" cy="${z(hy - r * 0.3)}" r="${z(r * 0.28)}" fill="${FARBE.hautHell}"/>`;
    const daumen = glied(`M ${z(hx - s * r * 0.15)} ${z(hy - r * 0.2)} L ${z(hx - s * r * 0.15)} ${z(hy - r * 1.55)}`, r * 0.78);
    const falten = [-0.3, 0.05, 0.4]
      .map((t) => `<path d="M ${z(hx + s * r * 0.1)} ${z(hy + t * r)} L ${z(hx + s * r * 0.72)} ${z(hy + t * r)}" stroke="${FARBE.umriss}" stroke-width="3.5" stroke-linecap="round"/>`)
      .join("");
    return oberarm + daumen + handflaeche + licht + falten;
  }
  // The fingers point on along the forearm.
  const richtung = Math.atan2(hy - ky, hx - kx);
  const finger = [-0.8, 0, 0.8]
    .map((w) => `<circle cx="${z(hx + Math.cos(richtung + w) * r * 0.95)}" cy="${z(hy + Math.sin(richtung + w) * r * 0.95)}" r="${z(r * 0.36)}" fill="${FARBE.haut}" stroke="${FARBE.umriss}" stroke-width="${STRICH * 0.7}"/>`)
    .join("");
  return oberarm + finger + handflaeche + licht;
}

/**
 * Four-pointed golden stars around a celebrating monster: two above his shoulders and
 * a small one beside his head, placed from his size so they keep inside the picture.
 */
export function funken(m: Mass): string {
  if (!m.g.funken) return "";
  const { g, mitte, oben, breitY } = m;
  const stern = (x: number, y: number, r: number): string => {
    const i = r * 0.32;
    const d =
      `M ${z(x)} ${z(y - r)} Q ${z(x + i)} ${z(y - i)} ${z(x + r)} ${z(y)} Q ${z(x + i)} ${z(y + i)} ${z(x)} ${z(y + r)} ` +
      `Q ${z(x - i)} ${z(y + i)} ${z(x - r)} ${z(y)} Q ${z(x - i)} ${z(y - i)} ${z(x)} ${z(y - r)} Z`;
    return `<path d="${d}" fill="${FARBE.horn}" stroke="${FARBE.hornUmriss}" stroke-width="3" stroke-linejoin="round"/>`;
  };
  const weit = Math.min(216, g.halbeBreite + 52);
  return (
    stern(mitte - weit, breitY - g.hoehe * 0.1, 32) +
    stern(mitte + weit, breitY - g.hoehe * 0.24, 26) +
    stern(mitte - g.halbeBreite * 0.98, oben + 2, 19)
  );
}

/** Both arms in the stage's pose; a waving hand gets two short motion arcs beside it. */
export function armen(m: Mass): string {
  const { g, mitte, breitY } = m;
  const haltung = g.haltung;
  let s = arm(m, -1, haltung.links) + arm(m, 1, haltung.rechts);
  if (haltung.winkt) {
    const lang = g.hoehe * g.arm;
    const hx = mitte + g.halbeBreite * 0.78 + haltung.rechts.hand[0] * lang;
    const hy = breitY - g.hoehe * 0.06 + haltung.rechts.hand[1] * lang;
    // Clear of the fingers: one arc just outside the hand, one further out.
    const r = (22 + g.hoehe * 0.035) * 0.72;
    s += [r + 14, r + 28]
      .map((abstand) => `<path d="M ${z(hx + abstand * 0.8)} ${z(hy - abstand * 0.6)} Q ${z(hx + abstand * 1.12)} ${z(hy)} ${z(hx + abstand * 0.8)} ${z(hy + abstand * 0.6)}" fill="none" stroke="${FARBE.umriss}" stroke-width="5" stroke-linecap="round"/>`)
      .join("");
  }
  return s;
}

/** Spots on the head and flanks, placed clear of the eye and the belly's middle. */
export function flecken(m: Mass): string {
  const { g, mitte, oben } = m;
  const h = g.halbeBreite;
  const orte: [number, number, number][] = [
    [-0.76, 0.3, 0.13],
    [0.74, 0.24, 0.11],
    [0.72, 0.62, 0.12],
    [-0.74, 0.66, 0.11],
    [0.28, 0.06, 0.08],
  ];
  return orte
    .slice(0, g.flecken)
    .map(([fx, fy, r]) => `<ellipse cx="${z(mitte + fx * h)}" cy="${z(oben + fy * g.hoehe)}" rx="${z(r * h * 1.2)}" ry="${z(r * h)}" fill="${FARBE.fleck}"/>`)
    .join("");
}

/** A tail curling out low behind the right side, with a yellow spade at its tip. */
export function schwanz(m: Mass): string {
  const { g, mitte, unten } = m;
  const k = g.schwanz;
  if (k <= 0) return "";
  const h = g.halbeBreite;
  const p0: P = [mitte + h * 0.5, unten - 40];
  const p1: P = [mitte + h + 58 * k, unten + 6];
  const p2: P = [mitte + h + 40 * k, unten - 62 * k];
  const ende = aufKurve(p0, p1, p2, 1);
  // Along the tail at its end, and across it.
  const ux = ende.ny;
  const uy = -ende.nx;
  const n = 20 * k;
  const pt = (vor: number, quer: number): string => `${z(p2[0] + ux * vor + ende.nx * quer)} ${z(p2[1] + uy * vor + ende.ny * quer)}`;
  const spitze = `M ${pt(-6, n)} Q ${pt(16 * k, 32 * k)} ${pt(46 * k, 0)} Q ${pt(16 * k, -32 * k)} ${pt(-6, -n)} Q ${pt(4, 0)} ${pt(-6, n)} Z`;
  return (
    glied(`M ${z(p0[0])} ${z(p0[1])} Q ${z(p1[0])} ${z(p1[1])} ${z(p2[0])} ${z(p2[1])}`, 14 + 6 * k) +
    `<path d="${spitze}" fill="url(#horn)" stroke="${FARBE.hornUmriss}" stroke-width="${STRICH * 0.8}" stroke-linejoin="round"/>`
  );
}
