/**
 * Reads which characters a WOFF2 font covers: the table directory, the Brotli stream
 * behind it, and in there the font's character map.
 */
import { brotliDecompressSync } from "node:zlib";

/** Tag numbers of the WOFF2 table directory that matter here. */
const TAG_CMAP = 0;
const TAG_GLYF = 10;
const TAG_LOCA = 11;
const EIGENER_TAG = 63;

const u16 = (d: Uint8Array, i: number): number => (d[i]! << 8) | d[i + 1]!;
const u32 = (d: Uint8Array, i: number): number => ((d[i]! << 24) | (d[i + 1]! << 16) | (d[i + 2]! << 8) | d[i + 3]!) >>> 0;

/** The characters of a font, as a test of single code points. */
export interface Zeichensatz {
  deckt(zeichen: string): boolean;
}

/** Reads a UIntBase128 number of the table directory; answers it and the next position. */
function base128(d: Uint8Array, pos: number): [number, number] {
  let wert = 0;
  for (let i = 0; i < 5; i++) {
    const b = d[pos + i];
    if (b === undefined || (i === 0 && b === 0x80)) throw new Error("Kaputte Längenangabe im Tabellenverzeichnis");
    wert = wert * 128 + (b & 0x7f);
    if ((b & 0x80) === 0) return [wert, pos + i + 1];
  }
  throw new Error("Zu lange Längenangabe im Tabellenverzeichnis");
}

/** The character map of a WOFF2 font; fails on anything that is not one. */
export function woff2Lesen(daten: Uint8Array): Zeichensatz {
  if (String.fromCharCode(...daten.subarray(0, 4)) !== "wOF2") throw new Error("Keine WOFF2-Datei");
  if (u32(daten, 4) === 0x74746366) throw new Error("Schriftsammlungen werden nicht gelesen");
  if (u32(daten, 8) !== daten.length) throw new Error("Dateilänge stimmt nicht");
  const tabellen = u16(daten, 12);
  const gepackt = u32(daten, 20);
  let pos = 48;
  let cmapAnfang = -1;
  let cmapLaenge = 0;
  let lage = 0;
  for (let t = 0; t < tabellen; t++) {
    const flags = daten[pos++]!;
    const nummer = flags & 0x3f;
    const umbau = flags >> 6;
    if (nummer === EIGENER_TAG) pos += 4;
    let laenge: number;
    [laenge, pos] = base128(daten, pos);
    // glyf and loca are transformed unless marked otherwise; other tables the other way round.
    const umgebaut = nummer === TAG_GLYF || nummer === TAG_LOCA ? umbau !== 3 : umbau !== 0;
    if (umgebaut) [laenge, pos] = base128(daten, pos);
    if (nummer === TAG_CMAP) {
      cmapAnfang = lage;
      cmapLaenge = laenge;
    }
    lage += laenge;
  }
  if (cmapAnfang < 0) throw new Error("Keine Zeichentabelle");
  const roh = new Uint8Array(brotliDecompressSync(daten.subarray(pos, pos + gepackt)));
  if (roh.length < lage) throw new Error("Entpackte Tabellen sind zu kurz");
  return zeichentabelle(roh.subarray(cmapAnfang, cmapAnfang + cmapLaenge));
}

/** The best Unicode subtable of a cmap table: format 12 when there is one, else format 4. */
function zeichentabelle(cmap: Uint8Array): Zeichensatz {
  const anzahl = u16(cmap, 2);
  let format4 = -1;
  let format12 = -1;
  for (let i = 0; i < anzahl; i++) {
    const plattform = u16(cmap, 4 + i * 8);
    const kodierung = u16(cmap, 6 + i * 8);
    const versatz = u32(cmap, 8 + i * 8);
    const format = u16(cmap, versatz);
    const unicode = plattform === 0 || (plattform === 3 && (kodierung === 1 || kodierung === 10));
    if (!unicode) continue;
    if (format === 12) format12 = versatz;
    if (format === 4 && format4 < 0) format4 = versatz;
  }
  if (format12 >= 0) {
    const gruppen = u32(cmap, format12 + 12);
    return {
      deckt(zeichen) {
        const c = zeichen.codePointAt(0) ?? -1;
        for (let g = 0; g < gruppen; g++) {
          const o = format12 + 16 + g * 12;
          if (c >= u32(cmap, o) && c <= u32(cmap, o + 4)) return u32(cmap, o + 8) + (c - u32(cmap, o)) !== 0;
        }
        return false;
      },
    };
  }
  if (format4 < 0) throw new Error("Keine Unicode-Zeichentabelle");
  const segmente = u16(cmap, format4 + 6) / 2;
  const enden = format4 + 14;
  const anfaenge = enden + segmente * 2 + 2;
  const deltas = anfaenge + segmente * 2;
  const bereiche = deltas + segmente * 2;
  return {
    deckt(zeichen) {
      const c = zeichen.codePointAt(0) ?? -1;
      if (c > 0xffff) return false;
      for (let s = 0; s < segmente; s++) {
        if (c > u16(cmap, enden + s * 2)) continue;
        const anfang = u16(cmap, anfaenge + s * 2);
        if (c < anfang) return false;
        const delta = u16(cmap, deltas + s * 2);
        const bereich = u16(cmap, bereiche + s * 2);
        if (bereich === 0) return ((c + delta) & 0xffff) !== 0;
        const glyphe = u16(cmap, bereiche + s * 2 + bereich + (c - anfang) * 2);
        return glyphe !== 0 && ((glyphe + delta) & 0xffff) !== 0;
      }
      return false;
    },
  };
}
