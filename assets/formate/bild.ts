/** Reads size and transparency from the headers of WebP, PNG and JPEG files. */

/** Pixel size of a picture and whether it carries an alpha channel. */
export interface Bildkopf {
  breite: number;
  hoehe: number;
  alpha: boolean;
}

const text = (daten: Uint8Array, von: number, laenge: number): string => String.fromCharCode(...daten.subarray(von, von + laenge));
const le24 = (d: Uint8Array, i: number): number => d[i]! | (d[i + 1]! << 8) | (d[i + 2]! << 16);
const be32 = (d: Uint8Array, i: number): number => ((d[i]! << 24) | (d[i + 1]! << 16) | (d[i + 2]! << 8) | d[i + 3]!) >>> 0;

/**
 * A WebP file: RIFF container, then a VP8X, VP8 or VP8L chunk. Alpha is only
 * counted when the extended header announces it and an ALPH chunk (or lossless
 * data with its alpha bit) really carries it.
 */
export function webpLesen(daten: Uint8Array): Bildkopf {
  if (text(daten, 0, 4) !== "RIFF" || text(daten, 8, 4) !== "WEBP") throw new Error("Keine WebP-Datei");
  let pos = 12;
  let kopf: Bildkopf | null = null;
  let alphaDaten = false;
  while (pos + 8 <= daten.length) {
    const art = text(daten, pos, 4);
    const laenge = daten[pos + 4]! | (daten[pos + 5]! << 8) | (daten[pos + 6]! << 16) | (daten[pos + 7]! << 24);
    const inhalt = pos + 8;
    if (inhalt + laenge > daten.length) throw new Error(`Abschnitt ${art} reicht über das Ende`);
    if (art === "VP8X") {
      kopf = { breite: le24(daten, inhalt + 4) + 1, hoehe: le24(daten, inhalt + 7) + 1, alpha: (daten[inhalt]! & 0x10) !== 0 };
    } else if (art === "ALPH") {
      alphaDaten = true;
    } else if (art === "VP8L" && !kopf) {
      const b = daten.subarray(inhalt + 1, inhalt + 5);
      const bits = (b[0]! | (b[1]! << 8) | (b[2]! << 16) | (b[3]! << 24)) >>> 0;
      kopf = { breite: (bits & 0x3fff) + 1, hoehe: ((bits >>> 14) & 0x3fff) + 1, alpha: ((bits >>> 28) & 1) === 1 };
      alphaDaten = kopf.alpha;
    } else if (art === "VP8 " && !kopf) {
      kopf = { breite: (daten[inhalt + 6]! | (daten[inhalt + 7]! << 8)) & 0x3fff, hoehe: (daten[inhalt + 8]! | (daten[inhalt + 9]! << 8)) & 0x3fff, alpha: false };
    } else if (art === "VP8L") {
      alphaDaten = true;
    }
    pos = inhalt + laenge + (laenge & 1);
  }
  if (!kopf) throw new Error("WebP ohne Bildkopf");
  return { ...kopf, alpha: kopf.alpha && alphaDaten };
}

/** A PNG file: the IHDR chunk; alpha for the colour types with an alpha channel. */
export function pngLesen(daten: Uint8Array): Bildkopf & { tiefe: number; farbtyp: number } {
  if (be32(daten, 0) !== 0x89504e47 || text(daten, 12, 4) !== "IHDR") throw new Error("Keine PNG-Datei");
  const farbtyp = daten[25]!;
  return { breite: be32(daten, 16), hoehe: be32(daten, 20), tiefe: daten[24]!, farbtyp, alpha: farbtyp === 4 || farbtyp === 6 };
}

/** A JPEG file: the size from its first start-of-frame marker. */
export function jpegLesen(daten: Uint8Array): Bildkopf {
  if (daten[0] !== 0xff || daten[1] !== 0xd8) throw new Error("Keine JPEG-Datei");
  let pos = 2;
  while (pos + 4 <= daten.length) {
    if (daten[pos] !== 0xff) throw new Error(`Kein Marker bei Byte ${pos}`);
    const marker = daten[pos + 1]!;
    const laenge = (daten[pos + 2]! << 8) | daten[pos + 3]!;
    // Start of frame: every SOFn except DHT (C4), JPG (C8) and DAC (CC).
    if (marker >= 0xc0 && marker <= 0xcf && marker !== 0xc4 && marker !== 0xc8 && marker !== 0xcc) {
      return { hoehe: (daten[pos + 5]! << 8) | daten[pos + 6]!, breite: (daten[pos + 7]! << 8) | daten[pos + 8]!, alpha: false };
    }
    pos += 2 + laenge;
  }
  throw new Error("JPEG ohne Bildgröße");
}
