/**
 * The word mark "Klackerlo": Fredoka letters cut from monster-blue paper with an ink
 * edge, each turned a little as if placed by hand, on a horn-yellow layer slightly
 * offset beneath. The last "o" looks back at you with Mumpel's eye.
 */

/** One letter's outline as the font gives it (font units, y pointing up). */
export interface Buchstabe {
  zeichen: string;
  pfad: string;
  vorschub: number;
  grenzen: [number, number, number, number] | null;
}

/** Width and height of the word mark, in pixels. */
export const MARKE_BREITE = 1555;
export const MARKE_HOEHE = 256;

const TINTE = "#16203c";
const BLAU_HELL = "#8fd0f5";
const BLAU = "#3f8fd0";
const HORN = "#f0c24a";

/** Small turns and lifts per letter, in degrees and pixels: lively but steady. */
const DREHUNG = [-4, 2.5, -2, 3, -3, 2, -2.5, 3.5, -1.5];
const HUB = [-2, 3, -3, 2, -4, 1, 3, -2, 0];

/** Ink edge around each letter, and the offset of the yellow layer beneath. */
const RAND = 5;
const VERSATZ_X = 6;
const VERSATZ_Y = 11;

const z = (n: number): string => (Math.round(n * 100) / 100).toString();

/** The SVG of the word mark, from the outlines of its letters (any units per em). */
export function schriftzugSvg(buchstaben: readonly Buchstabe[]): string {
  const oben = Math.max(...buchstaben.map((b) => b.grenzen?.[3] ?? 0));
  const unten = Math.min(...buchstaben.map((b) => b.grenzen?.[1] ?? 0));
  // Scale the letters to the height the picture allows, then share the leftover width
  // out as spacing.
  const rahmenY = RAND + 8;
  const massstab = (MARKE_HOEHE - 2 * rahmenY - VERSATZ_Y) / (oben - unten);
  const breiten = buchstaben.map((b) => b.vorschub * massstab);
  const links = RAND + 8;
  const rest = MARKE_BREITE - 2 * links - VERSATZ_X - breiten.reduce((a, b) => a + b, 0);
  const abstand = Math.max(0, rest / Math.max(1, buchstaben.length - 1));
  const grundlinie = rahmenY + oben * massstab;

  let x = links;
  const gelb: string[] = [];
  const blau: string[] = [];
  const augen: string[] = [];
  buchstaben.forEach((b, i) => {
    const breite = breiten[i] ?? 0;
    const mitteX = x + breite / 2;
    const mitteY = grundlinie - (oben / 2) * massstab;
    const hub = HUB[i % HUB.length] ?? 0;
    const drehung = DREHUNG[i % DREHUNG.length] ?? 0;
    const lage = `translate(${z(x)} ${z(grundlinie + hub)}) scale(${z(massstab)} ${z(-massstab)})`;
    const dreh = `rotate(${z(drehung)} ${z(mitteX)} ${z(mitteY + hub)})`;
    // The fill is painted over the inner half of the edge, so the edge only lies outside.
    gelb.push(
      `<g transform="translate(${VERSATZ_X} ${VERSATZ_Y}) ${dreh}"><path transform="${lage}" d="${b.pfad}" fill="${HORN}" stroke="${TINTE}" stroke-width="${z((RAND * 2 + 4) / massstab)}" stroke-linejoin="round" paint-order="stroke"/></g>`,
    );
    blau.push(
      `<g transform="${dreh}"><path transform="${lage}" d="${b.pfad}" fill="url(#marke-blau)" stroke="${TINTE}" stroke-width="${z((RAND * 2) / massstab)}" stroke-linejoin="round" paint-order="stroke"/></g>`,
    );
    if (i === buchstaben.length - 1 && b.zeichen === "o" && b.grenzen) {
      // The counter of the "o" becomes the white of Mumpel's eye, with his iris in it.
      const [x0, y0, x1, y1] = b.grenzen;
      const cx = x + ((x0 + x1) / 2) * massstab;
      const cy = grundlinie + hub - ((y0 + y1) / 2) * massstab;
      const r = ((x1 - x0) / 2) * massstab * 0.5;
      augen.push(
        `<g transform="${dreh}">` +
          `<circle cx="${z(cx)}" cy="${z(cy)}" r="${z(r)}" fill="#ffffff" stroke="${TINTE}" stroke-width="6"/>` +
          `<circle cx="${z(cx + r * 0.12)}" cy="${z(cy + r * 0.14)}" r="${z(r * 0.6)}" fill="#2a4fa8"/>` +
          `<circle cx="${z(cx + r * 0.12)}" cy="${z(cy + r * 0.14)}" r="${z(r * 0.32)}" fill="#0b1530"/>` +
          `<circle cx="${z(cx - r * 0.14)}" cy="${z(cy - r * 0.14)}" r="${z(r * 0.17)}" fill="#ffffff"/>` +
          `</g>`,
      );
    }
    x += breite + abstand;
  });

  return `<svg xmlns="http://www.w3.org/2000/svg" width="${MARKE_BREITE}" height="${MARKE_HOEHE}" viewBox="0 0 ${MARKE_BREITE} ${MARKE_HOEHE}">
<defs>
  <linearGradient id="marke-blau" x1="0" y1="1" x2="0" y2="0">
    <stop offset="0" stop-color="${BLAU_HELL}"/>
    <stop offset="0.55" stop-color="${BLAU}"/>
    <stop offset="1" stop-color="${BLAU}"/>
  </linearGradient>
</defs>
<g>${gelb.join("")}</g>
<g>${blau.join("")}</g>
${augen.join("")}
<desc>Klackerlo</desc>
</svg>
`;
}
