/**
 * Reads the transparency of a WebP file, so the picture checks can measure where a
 * monster is opaque without any media tool installed. A lossy picture carries its alpha
 * beside the colour data in an ALPH chunk, as raw bytes or as a lossless (VP8L) stream
 * whose green channel holds the values; a lossless picture carries it in its own pixels.
 * The colour data of lossy pictures is not decoded: the checks need only the alpha.
 */

/** The alpha plane of a picture: one byte per pixel, row by row. */
export interface Alphaebene {
  breite: number;
  hoehe: number;
  werte: Uint8Array;
}

/** Reads bits from the lowest bit of each byte upwards, as the lossless format packs them. */
class Bitleser {
  private pos = 0;
  constructor(private readonly daten: Uint8Array) {}

  lesen(n: number): number {
    let wert = 0;
    for (let i = 0; i < n; i++) {
      const byte = this.daten[this.pos >> 3];
      if (byte === undefined) throw new Error("Verlustfreie Daten enden zu früh");
      wert |= ((byte >> (this.pos & 7)) & 1) << i;
      this.pos++;
    }
    return wert >>> 0;
  }
}

/** A canonical prefix code, decoded bit by bit the way deflate's codes are. */
class Praefixcode {
  private readonly anzahl = new Array<number>(16).fill(0);
  private readonly symbole: number[] = [];
  private readonly einziges: number | null;

  constructor(laengen: ArrayLike<number>) {
    const benutzt: number[] = [];
    for (let s = 0; s < laengen.length; s++) {
      const l = laengen[s] ?? 0;
      if (l > 15) throw new Error("Codelänge über 15");
      if (l > 0) {
        this.anzahl[l]!++;
        benutzt.push(s);
      }
    }
    if (benutzt.length === 0) throw new Error("Präfixcode ohne Symbol");
    // A code of one symbol takes no bits at all.
    this.einziges = benutzt.length === 1 ? benutzt[0]! : null;
    for (let l = 1; l <= 15; l++) {
      for (const s of benutzt) if (laengen[s] === l) this.symbole.push(s);
    }
  }

  lesen(bits: Bitleser): number {
    if (this.einziges !== null) return this.einziges;
    let code = 0;
    let erster = 0;
    let index = 0;
    for (let l = 1; l <= 15; l++) {
      code |= bits.lesen(1);
      const n = this.anzahl[l]!;
      if (code - erster < n) return this.symbole[index + code - erster]!;
      index += n;
      erster = (erster + n) << 1;
      code <<= 1;
    }
    throw new Error("Ungültiger Präfixcode");
  }
}

const CODELAENGEN_REIHENFOLGE = [17, 18, 0, 1, 2, 3, 4, 5, 16, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15];

/** The nearest 120 distances: rows up in the high nibble, 8 minus columns left in the low. */
const NAHE_ABSTAENDE = [
  0x18, 0x07, 0x17, 0x19, 0x28, 0x06, 0x27, 0x29, 0x16, 0x1a, 0x26, 0x2a, 0x38, 0x05, 0x37, 0x39, 0x15, 0x1b, 0x36, 0x3a,
  0x25, 0x2b, 0x48, 0x04, 0x47, 0x49, 0x14, 0x1c, 0x35, 0x3b, 0x46, 0x4a, 0x24, 0x2c, 0x58, 0x45, 0x4b, 0x34, 0x3c, 0x03,
  0x57, 0x59, 0x13, 0x1d, 0x56, 0x5a, 0x23, 0x2d, 0x44, 0x4c, 0x55, 0x5b, 0x33, 0x3d, 0x68, 0x02, 0x67, 0x69, 0x12, 0x1e,
  0x66, 0x6a, 0x22, 0x2e, 0x54, 0x5c, 0x43, 0x4d, 0x65, 0x6b, 0x32, 0x3e, 0x78, 0x01, 0x77, 0x79, 0x53, 0x5d, 0x11, 0x1f,
  0x64, 0x6c, 0x42, 0x4e, 0x76, 0x7a, 0x21, 0x2f, 0x75, 0x7b, 0x31, 0x3f, 0x63, 0x6d, 0x52, 0x5e, 0x00, 0x74, 0x7c, 0x41,
  0x4f, 0x10, 0x20, 0x62, 0x6e, 0x30, 0x73, 0x7d, 0x51, 0x5f, 0x40, 0x72, 0x7e, 0x61, 0x6f, 0x50, 0x71, 0x7f, 0x60, 0x70,
];

function praefixcodeLesen(bits: Bitleser, groesse: number): Praefixcode {
  const laengen = new Uint8Array(groesse);
  if (bits.lesen(1) === 1) {
    // A simple code: one or two symbols of at most eight bits.
    const zwei = bits.lesen(1) === 1;
    const erstes = bits.lesen(bits.lesen(1) === 1 ? 8 : 1);
    if (erstes >= groesse) throw new Error("Symbol außerhalb des Alphabets");
    laengen[erstes] = 1;
    if (zwei) {
      const zweites = bits.lesen(8);
      if (zweites >= groesse) throw new Error("Symbol außerhalb des Alphabets");
      laengen[zweites] = 1;
    }
    return new Praefixcode(laengen);
  }
  const laengenLaengen = new Uint8Array(19);
  const n = 4 + bits.lesen(4);
  for (let i = 0; i < n; i++) laengenLaengen[CODELAENGEN_REIHENFOLGE[i]!] = bits.lesen(3);
  const laengenCode = new Praefixcode(laengenLaengen);
  let uebrig = groesse;
  if (bits.lesen(1) === 1) uebrig = 2 + bits.lesen(2 + 2 * bits.lesen(3));
  let vorige = 8;
  for (let s = 0; s < groesse && uebrig-- > 0; ) {
    const c = laengenCode.lesen(bits);
    if (c < 16) {
      laengen[s++] = c;
      if (c !== 0) vorige = c;
      continue;
    }
    const mal = c === 16 ? 3 + bits.lesen(2) : c === 17 ? 3 + bits.lesen(3) : 11 + bits.lesen(7);
    if (s + mal > groesse) throw new Error("Wiederholung über das Alphabet hinaus");
    laengen.fill(c === 16 ? vorige : 0, s, s + mal);
    s += mal;
  }
  return new Praefixcode(laengen);
}

/** A length or distance from its prefix symbol and extra bits. */
function wertLesen(bits: Bitleser, symbol: number): number {
  if (symbol < 4) return symbol + 1;
  const extra = (symbol - 2) >> 1;
  return ((2 + (symbol & 1)) << extra) + bits.lesen(extra) + 1;
}

const aufrunden = (n: number, b: number): number => (n + (1 << b) - 1) >> b;

/**
 * The pixels of one coded image as 32-bit ARGB. Only the main image (`haupt`) may split
 * its codes over several groups by an entropy image.
 */
function pixelLesen(bits: Bitleser, breite: number, hoehe: number, haupt: boolean): Uint32Array {
  const mitCache = bits.lesen(1) === 1;
  const cacheBits = mitCache ? bits.lesen(4) : 0;
  if (mitCache && (cacheBits < 1 || cacheBits > 11)) throw new Error("Ungültige Größe des Farbcaches");
  let gruppenBits = 0;
  let gruppenBild: Uint32Array | null = null;
  if (haupt && bits.lesen(1) === 1) {
    gruppenBits = bits.lesen(3) + 2;
    gruppenBild = pixelLesen(bits, aufrunden(breite, gruppenBits), aufrunden(hoehe, gruppenBits), false);
  }
  let gruppenZahl = 1;
  if (gruppenBild) for (const p of gruppenBild) gruppenZahl = Math.max(gruppenZahl, ((p >> 8) & 0xffff) + 1);
  const cacheGroesse = cacheBits > 0 ? 1 << cacheBits : 0;
  const gruppen = Array.from({ length: gruppenZahl }, () =>
    [256 + 24 + cacheGroesse, 256, 256, 256, 40].map((g) => praefixcodeLesen(bits, g)),
  );
  const cache = new Uint32Array(cacheGroesse);
  const merken = (farbe: number): void => {
    if (cacheBits > 0) cache[Math.imul(0x1e35a7bd, farbe) >>> (32 - cacheBits)] = farbe;
  };
  const pixel = new Uint32Array(breite * hoehe);
  const gruppenBreite = aufrunden(breite, gruppenBits);
  let pos = 0;
  while (pos < pixel.length) {
    const x = pos % breite;
    const y = (pos - x) / breite;
    const g = gruppen[gruppenBild ? (gruppenBild[(y >> gruppenBits) * gruppenBreite + (x >> gruppenBits)]! >> 8) & 0xffff : 0];
    if (!g) throw new Error("Codegruppe fehlt");
    const [gruen, rot, blau, alpha, abstand] = g as [Praefixcode, Praefixcode, Praefixcode, Praefixcode, Praefixcode];
    const s = gruen.lesen(bits);
    if (s < 256) {
      const r = rot.lesen(bits);
      const b = blau.lesen(bits);
      const a = alpha.lesen(bits);
      const farbe = ((a << 24) | (r << 16) | (s << 8) | b) >>> 0;
      pixel[pos++] = farbe;
      merken(farbe);
    } else if (s < 256 + 24) {
      const laenge = wertLesen(bits, s - 256);
      const code = wertLesen(bits, abstand.lesen(bits));
      let weit: number;
      if (code > 120) weit = code - 120;
      else {
        const nah = NAHE_ABSTAENDE[code - 1]!;
        weit = Math.max(1, (nah >> 4) * breite + 8 - (nah & 0xf));
      }
      if (weit > pos || pos + laenge > pixel.length) throw new Error("Rückverweis außerhalb des Bildes");
      for (let i = 0; i < laenge; i++, pos++) {
        pixel[pos] = pixel[pos - weit]!;
        merken(pixel[pos]!);
      }
    } else {
      const farbe = cache[s - 280];
      if (farbe === undefined) throw new Error("Farbcache-Index außerhalb");
      pixel[pos++] = farbe;
    }
  }
  return pixel;
}

const kanal = (p: number, k: number): number => (p >>> k) & 0xff;
const jeKanal = (f: (k: number) => number): number => ((f(24) << 24) | (f(16) << 16) | (f(8) << 8) | f(0)) >>> 0;
const mittel = (a: number, b: number): number => jeKanal((k) => (kanal(a, k) + kanal(b, k)) >> 1);
const klemmen = (v: number): number => Math.min(255, Math.max(0, v));

/** The fourteen predictors of the lossless format: L left, T top, TR top right, TL top left. */
function vorhersage(modus: number, l: number, t: number, tr: number, tl: number): number {
  switch (modus) {
    case 0:
      return 0xff000000;
    case 1:
      return l;
    case 2:
      return t;
    case 3:
      return tr;
    case 4:
      return tl;
    case 5:
      return mittel(mittel(l, tr), t);
    case 6:
      return mittel(l, tl);
    case 7:
      return mittel(l, t);
    case 8:
      return mittel(tl, t);
    case 9:
      return mittel(t, tr);
    case 10:
      return mittel(mittel(l, tl), mittel(t, tr));
    case 11: {
      let zuL = 0;
      let zuT = 0;
      for (const k of [24, 16, 8, 0]) {
        zuL += Math.abs(kanal(t, k) - kanal(tl, k));
        zuT += Math.abs(kanal(l, k) - kanal(tl, k));
      }
      return zuL < zuT ? l : t;
    }
    case 12:
      return jeKanal((k) => klemmen(kanal(l, k) + kanal(t, k) - kanal(tl, k)));
    case 13: {
      const m = mittel(l, t);
      return jeKanal((k) => klemmen(kanal(m, k) + Math.trunc((kanal(m, k) - kanal(tl, k)) / 2)));
    }
    default:
      throw new Error("Unbekannter Prädiktor " + modus);
  }
}

const addieren = (a: number, b: number): number => jeKanal((k) => (kanal(a, k) + kanal(b, k)) & 0xff);
const vorzeichen = (v: number): number => (v << 24) >> 24;

/** One transform as read, undone by `umkehren` over the pixels of its own width. */
interface Umformung {
  breite: number;
  umkehren(pixel: Uint32Array, hoehe: number): Uint32Array;
}

function umformungLesen(bits: Bitleser, breite: number, hoehe: number): Umformung {
  const art = bits.lesen(2);
  if (art === 2) {
    return {
      breite,
      umkehren(p) {
        for (let i = 0; i < p.length; i++) {
          const g = kanal(p[i]!, 8);
          p[i] = ((p[i]! & 0xff00ff00) | (((kanal(p[i]!, 16) + g) & 0xff) << 16) | ((kanal(p[i]!, 0) + g) & 0xff)) >>> 0;
        }
        return p;
      },
    };
  }
  if (art === 3) {
    const groesse = bits.lesen(8) + 1;
    const tafel = pixelLesen(bits, groesse, 1, false);
    for (let i = 1; i < tafel.length; i++) tafel[i] = addieren(tafel[i]!, tafel[i - 1]!);
    const packBits = groesse <= 2 ? 3 : groesse <= 4 ? 2 : groesse <= 16 ? 1 : 0;
    const gepackt = aufrunden(breite, packBits);
    return {
      breite: gepackt,
      umkehren(p, h) {
        const aus = new Uint32Array(breite * h);
        const proPixel = 8 >> packBits;
        const maske = (1 << proPixel) - 1;
        for (let y = 0; y < h; y++) {
          for (let x = 0; x < breite; x++) {
            const g = kanal(p[y * gepackt + (x >> packBits)]!, 8);
            const index = (g >> ((x & ((1 << packBits) - 1)) * proPixel)) & maske;
            aus[y * breite + x] = tafel[index] ?? 0;
          }
        }
        return aus;
      },
    };
  }
  const blockBits = bits.lesen(3) + 2;
  const blockBreite = aufrunden(breite, blockBits);
  const bloecke = pixelLesen(bits, blockBreite, aufrunden(hoehe, blockBits), false);
  const block = (x: number, y: number): number => bloecke[(y >> blockBits) * blockBreite + (x >> blockBits)]!;
  if (art === 0) {
    return {
      breite,
      umkehren(p, h) {
        for (let y = 0; y < h; y++) {
          for (let x = 0; x < breite; x++) {
            const i = y * breite + x;
            // The first row predicts from the left, the first column from above.
            const v =
              x === 0 && y === 0
                ? 0xff000000
                : y === 0
                  ? p[i - 1]!
                  : x === 0
                    ? p[i - breite]!
                    : vorhersage(kanal(block(x, y), 8) & 0xf, p[i - 1]!, p[i - breite]!, p[i - breite + 1]!, p[i - breite - 1]!);
            p[i] = addieren(p[i]!, v);
          }
        }
        return p;
      },
    };
  }
  return {
    breite,
    umkehren(p, h) {
      for (let y = 0; y < h; y++) {
        for (let x = 0; x < breite; x++) {
          const i = y * breite + x;
          const e = block(x, y);
          const g = vorzeichen(kanal(p[i]!, 8));
          const r = (kanal(p[i]!, 16) + ((vorzeichen(kanal(e, 0)) * g) >> 5)) & 0xff;
          let b = (kanal(p[i]!, 0) + ((vorzeichen(kanal(e, 8)) * g) >> 5)) & 0xff;
          b = (b + ((vorzeichen(kanal(e, 16)) * vorzeichen(r)) >> 5)) & 0xff;
          p[i] = ((p[i]! & 0xff00ff00) | (r << 16) | b) >>> 0;
        }
      }
      return p;
    },
  };
}

/** A whole lossless image stream of known size: transforms, then the coded pixels. */
function verlustfreiLesen(bits: Bitleser, breite: number, hoehe: number): Uint32Array {
  const umformungen: Umformung[] = [];
  let b = breite;
  while (bits.lesen(1) === 1) {
    if (umformungen.length >= 4) throw new Error("Zu viele Umformungen");
    const u = umformungLesen(bits, b, hoehe);
    umformungen.push(u);
    b = u.breite;
  }
  let pixel = pixelLesen(bits, b, hoehe, true);
  for (const u of umformungen.reverse()) pixel = u.umkehren(pixel, hoehe);
  return pixel;
}

/** Undoes the ALPH chunk's filter: each value was stored as its difference to a neighbour. */
function entfiltern(w: Uint8Array, breite: number, hoehe: number, filter: number): void {
  if (filter === 0) return;
  for (let y = 0; y < hoehe; y++) {
    for (let x = 0; x < breite; x++) {
      const i = y * breite + x;
      let v: number;
      if (x === 0 && y === 0) v = 0;
      else if (y === 0) v = w[i - 1]!;
      else if (x === 0) v = w[i - breite]!;
      else if (filter === 1) v = w[i - 1]!;
      else if (filter === 2) v = w[i - breite]!;
      else v = klemmen(w[i - 1]! + w[i - breite]! - w[i - breite - 1]!);
      w[i] = (w[i]! + v) & 0xff;
    }
  }
}

const text = (d: Uint8Array, von: number): string => String.fromCharCode(...d.subarray(von, von + 4));
const le24 = (d: Uint8Array, i: number): number => d[i]! | (d[i + 1]! << 8) | (d[i + 2]! << 16);

/** The alpha plane of a WebP file; a picture without alpha data reads as fully opaque. */
export function alphaLesen(daten: Uint8Array): Alphaebene {
  if (text(daten, 0) !== "RIFF" || text(daten, 8) !== "WEBP") throw new Error("Keine WebP-Datei");
  let breite = 0;
  let hoehe = 0;
  let alph: Uint8Array | null = null;
  let verlustfrei: Uint8Array | null = null;
  for (let pos = 12; pos + 8 <= daten.length; ) {
    const art = text(daten, pos);
    const laenge = (le24(daten, pos + 4) | (daten[pos + 7]! << 24)) >>> 0;
    const inhalt = daten.subarray(pos + 8, pos + 8 + laenge);
    if (inhalt.length < laenge) throw new Error(`Abschnitt ${art} reicht über das Ende`);
    if (art === "VP8X") {
      breite = le24(inhalt, 4) + 1;
      hoehe = le24(inhalt, 7) + 1;
    } else if (art === "ALPH") alph = inhalt;
    else if (art === "VP8L") verlustfrei = inhalt;
    else if (art === "VP8 " && breite === 0) {
      breite = (inhalt[6]! | (inhalt[7]! << 8)) & 0x3fff;
      hoehe = (inhalt[8]! | (inhalt[9]! << 8)) & 0x3fff;
    }
    pos += 8 + laenge + (laenge & 1);
  }
  if (verlustfrei) {
    if (verlustfrei[0] !== 0x2f) throw new Error("Keine verlustfreien Daten");
    const bits = new Bitleser(verlustfrei.subarray(1));
    breite = bits.lesen(14) + 1;
    hoehe = bits.lesen(14) + 1;
    // The alpha hint and the version number.
    bits.lesen(4);
    const pixel = verlustfreiLesen(bits, breite, hoehe);
    return { breite, hoehe, werte: Uint8Array.from(pixel, (p) => p >>> 24) };
  }
  if (breite === 0) throw new Error("WebP ohne Bildkopf");
  if (!alph) return { breite, hoehe, werte: new Uint8Array(breite * hoehe).fill(255) };
  const kopf = alph[0]!;
  const verfahren = kopf & 3;
  let werte: Uint8Array;
  if (verfahren === 0) {
    werte = alph.slice(1, 1 + breite * hoehe);
    if (werte.length < breite * hoehe) throw new Error("Alphadaten zu kurz");
  } else if (verfahren === 1) {
    werte = Uint8Array.from(verlustfreiLesen(new Bitleser(alph.subarray(1)), breite, hoehe), (p) => (p >>> 8) & 0xff);
  } else throw new Error("Unbekanntes Alphaverfahren " + verfahren);
  entfiltern(werte, breite, hoehe, (kopf >> 2) & 3);
  return { breite, hoehe, werte };
}
