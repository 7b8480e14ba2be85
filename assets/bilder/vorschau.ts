/**
 * The preview picture for shared links: the word mark, the tag line and a row of
 * finger-coloured keys on the craft table, and the grown-up Mumpel beside them.
 */
import type { Buchstabe } from "./schriftzug.js";

/** Width and height of the preview picture, in pixels. */
export const VORSCHAU_BREITE = 1200;
export const VORSCHAU_HOEHE = 630;

/** The tag line under the word mark. */
export const ZEILE = "Tippen üben mit Mumpel";

/** The keys of the home row, each in its finger's colour. */
const TASTEN: readonly [string, string][] = [
  ["a", "#f3a0c0"],
  ["s", "#f6c66b"],
  ["d", "#8ddba6"],
  ["f", "#7cc4f2"],
  ["j", "#7cc4f2"],
  ["k", "#8ddba6"],
  ["l", "#f6c66b"],
  ["ö", "#f3a0c0"],
];

const z = (n: number): string => (Math.round(n * 100) / 100).toString();

/** Lays out letters from their outlines: left edge, baseline and height of 1000 font units. */
function schrift(buchstaben: readonly Buchstabe[], x: number, grundlinie: number, groesse: number, farbe: string): string {
  const m = groesse / 1000;
  let lauf = x;
  const teile: string[] = [];
  for (const b of buchstaben) {
    if (b.pfad) teile.push(`<path transform="translate(${z(lauf)} ${z(grundlinie)}) scale(${z(m)} ${z(-m)})" d="${b.pfad}" fill="${farbe}"/>`);
    lauf += b.vorschub * m;
  }
  return teile.join("");
}

/** The inside of an SVG document, without its outer element, for nesting. */
function inhalt(svg: string): string {
  return svg.replace(/^[\s\S]*?<svg[^>]*>/, "").replace(/<\/svg>\s*$/, "");
}

/**
 * The preview as SVG. `schriftzug` and `mumpel` are the finished SVGs of the word
 * mark and a stage picture; `zeile` and `tasten` the letters of the tag line and of the
 * keys, in the order of `ZEILE` and of the keys above.
 */
export function vorschauSvg(schriftzug: string, mumpel: string, zeile: readonly Buchstabe[], tasten: readonly Buchstabe[]): string {
  const markeBreite = 640;
  const markeHoehe = (markeBreite * 256) / 1555;
  const tastenSvg = TASTEN.map(([, farbe], i) => {
    const x = 62 + i * 76 + (i >= 4 ? 18 : 0);
    const y = 420 + (i % 2 === 0 ? 0 : 4);
    const buchstabe = tasten[i];
    const drehung = [-3, 2, -1.5, 2.5, -2, 1.5, -2.5, 3][i] ?? 0;
    const letter = buchstabe ? schrift([buchstabe], x + 37 - (buchstabe.vorschub * 0.046) / 2, y + 50, 46, "#0e1730") : "";
    return (
      `<g transform="rotate(${drehung} ${x + 37} ${y + 37})" filter="url(#wirft)">` +
      `<rect x="${x}" y="${y}" width="74" height="74" rx="14" fill="#faf3e2"/>` +
      `<rect x="${x}" y="${y}" width="74" height="70" rx="14" fill="${farbe}"/>` +
      `<rect x="${x + 6}" y="${y + 5}" width="62" height="56" rx="11" fill="#ffffff" opacity="0.35"/>` +
      letter +
      (i === 3 || i === 4 ? `<rect x="${x + 31}" y="${y + 57}" width="12" height="3" rx="1.5" fill="#0e1730" opacity="0.45"/>` : "") +
      `</g>`
    );
  }).join("");
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${VORSCHAU_BREITE}" height="${VORSCHAU_HOEHE}" viewBox="0 0 ${VORSCHAU_BREITE} ${VORSCHAU_HOEHE}">
<defs>
  <linearGradient id="tisch" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#efdebd"/>
    <stop offset="0.55" stop-color="#e3cda4"/>
    <stop offset="1" stop-color="#d2b88b"/>
  </linearGradient>
  <radialGradient id="licht" cx="0.18" cy="0" r="0.75" gradientTransform="translate(0.18 0) scale(1.1 0.8) translate(-0.18 0)">
    <stop offset="0" stop-color="#fffaeb" stop-opacity="0.75"/>
    <stop offset="0.55" stop-color="#fffaeb" stop-opacity="0"/>
  </radialGradient>
  <pattern id="maserung" width="11" height="11" patternUnits="userSpaceOnUse" patternTransform="rotate(93)">
    <rect width="2" height="11" fill="#785228" fill-opacity="0.04"/>
    <rect x="2" width="5" height="11" fill="#ffffff" fill-opacity="0.03"/>
    <rect x="7" width="4" height="11" fill="#785228" fill-opacity="0.02"/>
  </pattern>
  <filter id="wirft" x="-20%" y="-20%" width="150%" height="160%">
    <feGaussianBlur in="SourceAlpha" stdDeviation="6"/>
    <feOffset dx="4" dy="9"/>
    <feComponentTransfer><feFuncA type="linear" slope="0.3"/></feComponentTransfer>
    <feFlood flood-color="#604018"/>
    <feComposite operator="in" in2="SourceAlpha"/>
    <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
  </filter>
  <filter id="schatten" x="-20%" y="-10%" width="140%" height="130%">
    <feGaussianBlur in="SourceAlpha" stdDeviation="10"/>
    <feOffset dx="6" dy="16"/>
    <feComponentTransfer><feFuncR type="linear" slope="0" intercept="0.376"/><feFuncG type="linear" slope="0" intercept="0.25"/><feFuncB type="linear" slope="0" intercept="0.094"/><feFuncA type="linear" slope="0.32"/></feComponentTransfer>
    <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
  </filter>
</defs>
<rect width="${VORSCHAU_BREITE}" height="${VORSCHAU_HOEHE}" fill="url(#tisch)"/>
<rect width="${VORSCHAU_BREITE}" height="${VORSCHAU_HOEHE}" fill="url(#maserung)"/>
<rect width="${VORSCHAU_BREITE}" height="${VORSCHAU_HOEHE}" fill="url(#licht)"/>
<g filter="url(#schatten)"><svg x="52" y="158" width="${markeBreite}" height="${z(markeHoehe)}" viewBox="0 0 1555 256">${inhalt(schriftzug)}</svg></g>
${schrift(zeile, 66, 338, 48, "#16203c")}
${tastenSvg}
<g filter="url(#schatten)"><svg x="724" y="44" width="${z((560 * 533) / 640)}" height="560" viewBox="0 0 533 640">${inhalt(mumpel)}</svg></g>
</svg>
`;
}
